// The registration of the component library's own classes, so that form files can name them
// even when nothing in a program refers to a class by type.
#pragma once

void RegisterStandardClasses();
