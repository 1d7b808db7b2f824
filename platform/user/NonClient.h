// The non-client area of windows: the frame, caption and scroll-bar geometry that the default
// window procedure gives each style, hit-test codes, system commands and DrawCaption.
#pragma once

#include "platform/base/Types.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/user/UserTypes.h"

// WM_NCHITTEST answers.
constexpr LRESULT HTERROR = -2, HTTRANSPARENT = -1, HTNOWHERE = 0, HTCLIENT = 1, HTCAPTION = 2,
                  HTSYSMENU = 3, HTGROWBOX = 4, HTSIZE = 4, HTMENU = 5, HTHSCROLL = 6,
                  HTVSCROLL = 7, HTMINBUTTON = 8, HTREDUCE = 8, HTMAXBUTTON = 9, HTZOOM = 9,
                  HTLEFT = 10, HTRIGHT = 11, HTTOP = 12, HTTOPLEFT = 13, HTTOPRIGHT = 14,
                  HTBOTTOM = 15, HTBOTTOMLEFT = 16, HTBOTTOMRIGHT = 17, HTBORDER = 18,
                  HTCLOSE = 20, HTHELP = 21;

// WM_SYSCOMMAND commands (the low four bits are the system's own and are ignored).
constexpr WPARAM SC_SIZE = 0xF000, SC_MOVE = 0xF010, SC_MINIMIZE = 0xF020, SC_MAXIMIZE = 0xF030,
                 SC_CLOSE = 0xF060, SC_KEYMENU = 0xF100, SC_RESTORE = 0xF120,
                 SC_CONTEXTHELP = 0xF180;

// WM_NCCALCSIZE answer flags (wParam TRUE); the default procedure answers 0.
constexpr LRESULT WVR_ALIGNTOP = 0x10, WVR_REDRAW = 0x300;

// The outer rectangle of a window whose client area is rect, for the style (the frame,
// caption and scroll bars of the default procedure).
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle);

// Draws a window's caption into rect: the bar (DrawCaptionBar with the flags), with DC_ICON the
// window's small icon, with DC_TEXT its text and with DC_BUTTONS the caption buttons its style
// asks for, in the rectangles the window's own caption has.
BOOL DrawCaption(HWND hwnd, HDC dc, const RECT* rect, UINT flags);
