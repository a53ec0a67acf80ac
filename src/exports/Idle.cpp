// The entry points that the host calls in every plug-in, and that this one has no use for.
#include "zoravel/EntryPoints.h"

// Defines a whole entry point whose parameters have no names, so none of the host's pointers is
// read and null is as good as any other. An empty Result serves void: IDLE(void, KeyPress, ) ends
// in a bare return.
#define IDLE(TResult, Name, Result)                                                                          \
    TResult ZORAVEL_CALL Name(const void*, const TList*, const TViewInfo*, TPaneInfo*, int32_t,              \
                              const TImageMap*, void*)                                                       \
    {                                                                                                        \
        return Result;                                                                                       \
    }

namespace zoravel {

// The answers are fixed, so they are the same whether or not an analysis is open.
IDLE(bool, ImageClick, true)
IDLE(bool, ImageDblClick, true)
IDLE(bool, SuspendReq, true)
IDLE(bool, ResumeReq, true)
IDLE(int32_t, GetNowImage, 0)
IDLE(int32_t, EditOpenAna, 0)
IDLE(void, KeyPress, )
IDLE(void, KeyUp, )
IDLE(bool, CallBack01, true)
IDLE(bool, CallBack02, true)
IDLE(bool, CallBack03, true)
IDLE(bool, CallBack04, true)
IDLE(bool, CallBack05, true)
IDLE(bool, CallBack06, true)
IDLE(bool, CallBack07, true)
IDLE(bool, CallBack08, true)
IDLE(bool, CallBack09, true)
IDLE(bool, CallBack10, true)

} // namespace zoravel
