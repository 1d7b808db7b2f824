// Rectangle arithmetic shared across the pack: width, height, emptiness and centring.
#pragma once

#include "platform/base/Types.h"

// Right - Left and Bottom - Top; negative for inverted rectangles.
int GetRectWidth(const TRect& R);
int GetRectHeight(const TRect& R);
// True when the width or the height is 0 or less.
bool RectHasNoArea(const TRect& R);

// Centres R in B both ways (halves truncated toward zero); R is moved and the result is also
// stored in Result (which may be R itself).
void CenterRect(TRect& R, const TRect& B, TRect& Result);
// Centres R vertically in B with its left edge on B's left edge; R moved and copied likewise.
void CenterRectVert(TRect& R, const TRect& B, TRect& Result);
