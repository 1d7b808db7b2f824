// Put before declarations whose names system headers define as macros (Xlib.h's KeyPress and
// Bool), so that they stay ours whatever the program included first; ClashingMacrosOn.h gives
// the macros back. Included once per such header, hence no include guard.
#pragma push_macro("KeyPress")
#pragma push_macro("Bool")
#undef KeyPress
#undef Bool
