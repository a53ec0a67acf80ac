// Creating and closing the window, and switching its inputs on and off.
#include "window/FmRealMag.h"

#include "platform/Application.h"
#include "platform/System.h"
#include "resources/FormRealMagLayout.h"

namespace zoravel {
namespace {

constexpr TPen FRAME_PEN{.Color = 0x00ffff, .Width = 2}; // yellow

/// Top row first. Its rows have no padding, so the side must be a multiple of four.
std::unique_ptr<TDibInfo> DescribeGrayBitmap(int32_t Side)
{
    auto info = std::make_unique<TDibInfo>();
    info->Header.Size = sizeof info->Header;
    info->Header.Width = Side;
    info->Header.Height = -Side;
    info->Header.Planes = 1;
    info->Header.BitCount = 8;
    // Each index stands for its own brightness, so the bytes that come out of FLut can be drawn as
    // they are.
    for (uint8_t gray = 0; TDibInfo::TEntry & entry : info->Palette) {
        entry = {gray, gray, gray, 0};
        ++gray;
    }
    return info;
}

} // namespace

// By the time this body runs, the base class is built and the member initialisers have looked up
// the controls, so BindEvents can use the references. FormCreate is called directly and not
// through an event.
TFormRealMag::TFormRealMag(TWindowHandle Owner) : TForm(layout::FORM_REAL_MAG, Owner)
{
    BindEvents();
    FormCreate();
}

void TFormRealMag::BindEvents()
{
    using T = TFormRealMag;
    // Edits that share handlers also share their effect: leaving PxEdit or PyEdit applies both
    // positions. The handlers read FovEdit and MagEdit even when OrgFovEdit or OrgMagEdit raised
    // the event.
    const auto bindEdit = [this](TEdit& Edit, auto KeyDownHandler, auto KeyPressHandler, auto ExitHandler) {
        Edit.OnKeyDown.Bind(this, KeyDownHandler);
        Edit.OnKeyPress.Bind(this, KeyPressHandler);
        Edit.OnExit.Bind(this, ExitHandler);
    };
    for (TEdit* edit : {&PxEdit, &PyEdit})
        bindEdit(*edit, &T::PosEditKeyDown, &T::PosEditKeyPress, &T::PosEditExit);
    for (TEdit* edit : {&FovEdit, &OrgFovEdit})
        bindEdit(*edit, &T::FovEditKeyDown, &T::FovEditKeyPress, &T::FovEditExit);
    for (TEdit* edit : {&MagEdit, &OrgMagEdit})
        bindEdit(*edit, &T::MagEditKeyDown, &T::MagEditKeyPress, &T::MagEditExit);

    OnClose.Bind(this, &T::FormClose);
    OnMouseWheel.Bind(this, &T::FormMouseWheel);
    RefImg.OnMouseDown.Bind(this, &T::RefImgMouseDown);
    RefImg.OnMouseMove.Bind(this, &T::RefImgMouseMove);
    RefImg.OnMouseUp.Bind(this, &T::RefImgMouseUp);
    MagModeBot.OnClick.Bind(this, &T::MagModeBotClick);
    PanModeBot.OnClick.Bind(this, &T::PanModeBotClick);
    NewModeBot.OnClick.Bind(this, &T::NewModeBotClick);
    RadioGroup1.OnClick.Bind(this, &T::RadioGroup1Click);
    NoHokanRB.OnClick.Bind(this, &T::NoHokanRBClick);
    NoHokanRB.OnMouseDown.Bind(this, &T::NoHokanRBMouseDown);
    SixteenHokanRB.OnClick.Bind(this, &T::SixteenHokanRBClick);
    SixteenHokanRB.OnMouseDown.Bind(this, &T::SixteenHokanRBMouseDown);
    ClearBtn.OnClick.Bind(this, &T::ClearBtnClick);
    CloseBtn.OnClick.Bind(this, &T::CloseBtnClick);
}

void TFormRealMag::FormCreate()
{
    RegisterCursor(crHand, HAND_CURSOR);
    PanModeBot.SetGlyph(HAND_GLYPH);
    RefImg.Pen = FRAME_PEN;

    SetMouseMode(MM_PAN);
    PanModeBot.PutDown();

    // Both buffers and the bitmap header take their side from the width of RefImg, and RefreshView
    // passes the same width to Reduce. If one changes, all must, or the rows no longer line up.
    const size_t side = RefImg.Width();
    FThumbBuf.resize(side * side);
    FGrayBuf.resize(side * side);
    FBmpInfo = DescribeGrayBitmap(RefImg.Width());
}

// The order matters: the markers are removed and the host is told while ZoravelProc still exists,
// since the image list and HostWnd are read from it. Resetting it comes last, and nothing that
// needs it may run afterwards.
void TFormRealMag::FormClose()
{
    RemoveZoneMarkers();
    Application.Handle = nullptr;
    sys::PostToHost(ZoravelProc->HostWnd, AM_SET_CURSOR, CUR_DEFAULT);

    // Assigning an empty vector gives the memory back, where clear() would keep the capacity.
    FThumbBuf = std::vector<int16_t>();
    FGrayBuf = std::vector<uint8_t>();
    FBmpInfo.reset();

    sys::PostToHost(ZoravelProc->HostWnd, AM_ANALYSIS_END);
    FormRealMag = nullptr;
    ZoravelProc.reset();
}

// The state without an image: a white view, zeros in the four value edits and no input.
// RefreshView comes here when there is nothing to show, and calls EnableInputs again once there
// is.
void TFormRealMag::DisableInputs()
{
    RefImg.Canvas().FillWhite();
    RefImg.Canvas().Repaint();
    for (TEdit* edit : {&PxEdit, &PyEdit, &FovEdit, &MagEdit})
        edit->SetText("0");
    SetInputsEnabled(false);
}

void TFormRealMag::EnableInputs()
{
    SetInputsEnabled(true);
}

void TFormRealMag::SetInputsEnabled(bool Enabled)
{
    // CloseBtn is not in this list, so the window can still be closed from its button while there
    // is no image to show.
    const std::initializer_list<TControl*> inputs{&PanModeBot,     &MagModeBot, &NewModeBot, &RefImg,
                                                  &PxEdit,         &PyEdit,     &FovEdit,    &MagEdit,
                                                  &SixteenHokanRB, &NoHokanRB,  &ClearBtn};
    for (TControl* input : inputs)
        input->SetEnabled(Enabled);
}

} // namespace zoravel
