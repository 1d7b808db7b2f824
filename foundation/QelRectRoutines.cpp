// Rectangle arithmetic shared across the pack: width, height, emptiness and centring.
#include "foundation/QelRectRoutines.h"

int GetRectWidth(const TRect& R) { return R.Right - R.Left; }
int GetRectHeight(const TRect& R) { return R.Bottom - R.Top; }
bool RectHasNoArea(const TRect& R) { return GetRectWidth(R) <= 0 || GetRectHeight(R) <= 0; }

namespace {

// Moves R to B's top-left plus (dx, dy), keeping its size.
void PlaceRect(TRect& R, const TRect& B, int dx, int dy, TRect& Result) {
  const int w = GetRectWidth(R);
  const int h = GetRectHeight(R);
  R = Rect(B.Left + dx, B.Top + dy, B.Left + dx + w, B.Top + dy + h);
  Result = R;
}

}  // namespace

void CenterRect(TRect& R, const TRect& B, TRect& Result) {
  PlaceRect(R, B, (GetRectWidth(B) - GetRectWidth(R)) / 2, (GetRectHeight(B) - GetRectHeight(R)) / 2,
            Result);
}

void CenterRectVert(TRect& R, const TRect& B, TRect& Result) {
  PlaceRect(R, B, 0, (GetRectHeight(B) - GetRectHeight(R)) / 2, Result);
}
