// Gives back the macros that ClashingMacrosOff.h set aside, as the program had them.
#pragma pop_macro("KeyPress")
#pragma pop_macro("Bool")
