// The brushes of the system colours, kept in step with the colours. Internal.
#pragma once

// Gives every system colour brush made so far its current colour.
void SyncSysColorBrushes();
