// The processor-feature test: which packed-integer and vector instructions this processor has.
#pragma once

// The identification instruction exists, the family is at least 5 and the MMX feature bit is
// set; false on processors without the instruction.
bool FxHasMMX();
// SSE2 (always true on x86-64) and AVX2 with the operating system saving its registers.
bool FxHasSse2();
bool FxHasAvx2();
