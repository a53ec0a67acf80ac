// The thirty functions that ZoravelLib.dll exports, under these names. A host that loads the DLL
// itself casts each address to decltype(&Name).
//
// Call them on the user-interface thread, and not while handling a message that the library has
// sent, or a change of activation or focus that it has caused. They catch nothing: see Exceptions.h.
//
// The library's boxes run your timers and posted messages, and from those you may call any of them.
// But wait for the window's end or for AM_ANALYSIS_END, and unload the DLL, only from your outermost
// message loop.
#pragma once

#include "zoravel/AnaBase.h"
#include "zoravel/Exceptions.h"
#include "zoravel/Messages.h"
#include "zoravel/Records.h"

namespace zoravel {

/// All but two entry points take these seven arguments. `Panes` is element 0 of the pane array, or
/// null for an array without elements. `HighPane` and `Reserved` are never read.
template <class TResult, class TFirst = const void>
using TEntryPoint = TResult ZORAVEL_CALL(TFirst* First, const TList* Images, const TViewInfo* ViewInfo,
                                         TPaneInfo* Panes, int32_t HighPane, const TImageMap* ImageMap,
                                         void* Reserved);

inline constexpr int32_t VERSION_LENGTH = 7;

extern "C" {

// ---- Lifecycle

/// Writes VERSION_LENGTH characters and no terminating zero. Works at any time.
void ZORAVEL_CALL GetVersionNo(char* Buffer);

/// Saves the shown images, gives each image a magnification object and shows the window. If an image
/// has a rotation object it first asks, in a modal box, whether to remove them all; without a Yes it
/// only posts AM_ANALYSIS_END. Always true. Does nothing while an analysis is open or that question
/// is up. After an exception from it, call CloseAnalysis.
TEntryPoint<bool, const TAnaOpenInfo> OpenAnalysis;

/// Makes the first pane whose Active is 1 current, and applies its settings to the headers.
/// False without an open analysis.
TEntryPoint<bool> StartAnalysis;

/// Ends the analysis, if there is one. Always true. Reads no argument.
/// During the rotation question it makes any answer a No, and none of your records is read again.
/// The box may stay until it is answered; AM_ANALYSIS_END is posted when it ends.
TEntryPoint<bool> CloseAnalysis;

/// A new area object for the image that the window shows, for the host to execute and to delete.
/// Null without an open analysis. Reads neither argument.
TAnaBase* ZORAVEL_CALL CreateAnaObj(void*, void*);

// ---- Events. Without an open analysis each does nothing and returns false.

/// Makes the pane current, begins a drag and confines the pointer. False when the press is ignored.
TEntryPoint<bool, const TAnaMouseDown> ImageMouseOn;
/// Magnifies or pans during a drag. Otherwise, in zone mode, picks between the two. True.
TEntryPoint<bool, const TAnaMouseMove> ImageMouseMove;
/// Ends the drag and frees the pointer. False when the current pane is empty.
TEntryPoint<bool> ImageMouseOff;
/// Magnifies, if the pane's image has MagActive. True.
TEntryPoint<bool, TAnaWheel> ImageWheel;
/// Takes a virtual-key code. True for Escape, which disables the window until the next press.
TEntryPoint<bool, const uint16_t> KeyDown;
/// The panes show other images: saves those not yet saved. Always 0.
TEntryPoint<int32_t> ChangeImage;
/// The display tables have changed. True.
TEntryPoint<bool> ChangeLevWin;

// ---- These do nothing, and return true, 0 or nothing.

TEntryPoint<bool> ImageClick, ImageDblClick, SuspendReq, ResumeReq;
TEntryPoint<bool> CallBack01, CallBack02, CallBack03, CallBack04, CallBack05;
TEntryPoint<bool> CallBack06, CallBack07, CallBack08, CallBack09, CallBack10;
TEntryPoint<int32_t> GetNowImage, EditOpenAna;
TEntryPoint<void> KeyPress, KeyUp;
}

} // namespace zoravel
