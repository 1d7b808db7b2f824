// Worker threads for the row loops of one tick: the rows are cut into bands, one band at a
// time per thread with the calling (GUI) thread taking bands too, and the call returns only
// when every band is done, so callers stay single-threaded.
#pragma once

#include <functional>

// Threads that take part in a banded loop, the calling one included: SHIMMER_THREADS when it
// is set (1 keeps every loop on the calling thread), otherwise the processors, at most 8.
int FxWorkerThreads();
// Sets that number (at least 1) for the rest of the run; the threads start again as needed.
void SetFxWorkerThreads(int Count);
// Calls Band(First, Last) for consecutive bands of rows covering [0, Rows), each band once,
// with no band under MinBandPixels pixels of RowPixels each (one band for small loops). An
// exception from a band is thrown again here after the others are done.
void FxForEachRowBand(int Rows, int RowPixels, int MinBandPixels, const std::function<void(int First, int Last)>& Band);
// Ends the worker threads; the next banded loop starts them again.
void StopFxWorkers();
