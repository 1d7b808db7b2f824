// The system helpers in one include: string and number helpers, file names and files,
// dates and times.
#pragma once

#include "platform/base/DateUtils.h"
#include "platform/base/FileUtils.h"
#include "platform/base/StrUtils.h"
