#pragma once

#include "analysis/ZoravelProcFile.h"
#include "platform/Form.h"
#include "window/Frame.h"

namespace zoravel {

/// What a drag in the host's panes does.
enum TMouseMode : int32_t { MM_MAG = 1, MM_PAN = 2 };

/// The verdict on the last key pressed in an edit, which the character that follows it gets.
enum class TKeyState : int32_t { Reject, Pass, Apply };

/// The magnifier window. It needs ZoravelProc from its creation on, and closing it ends the analysis.
class TFormRealMag final : public TForm {
public:
    explicit TFormRealMag(TWindowHandle Owner);

    // ---- Life.cpp
    void FormCreate();
    void FormClose();
    void CloseBtnClick() { Close(); }
    void DisableInputs();
    void EnableInputs();

    // ---- ReferenceView.cpp
    /// Shows the current image and its settings. Without `Recalc`, the thumbnail and the frame of the
    /// last time are used again. With no image to show, it disables the inputs instead.
    void RefreshView(bool Recalc);
    /// The road that every change takes: to the following images, to their panes, to this window.
    void ApplyAndRefresh(const TZoravel* Changed);
    void ApplyAndRefresh() { ApplyAndRefresh(FAnaObj); }
    void CalcRegionFrame();
    void SyncInterpolationButtons();

    // ---- RegionFrame.cpp
    void RefImgMouseDown(TPoint At);
    void RefImgMouseMove(bool LeftHeld, TPoint At);
    void RefImgMouseUp();

    // ---- ValueEdits.cpp
    void PosEditKeyDown(uint16_t Key);
    void FovEditKeyDown(uint16_t Key);
    void MagEditKeyDown(uint16_t Key);
    void PosEditKeyPress(char16_t& Key) { FilterCharacter(Key, &TFormRealMag::PosEditExit); }
    void FovEditKeyPress(char16_t& Key) { FilterCharacter(Key, &TFormRealMag::FovEditExit); }
    void MagEditKeyPress(char16_t& Key) { FilterCharacter(Key, &TFormRealMag::MagEditExit); }
    /// These apply the text even if it is untouched; users may rely on that.
    void PosEditExit();
    void FovEditExit();
    void MagEditExit();
    int32_t GetPosX() const;
    int32_t GetPosY() const;
    int32_t GetFov() const;
    double GetMag() const;
    /// Nothing to do: the refresh that follows a rejected value writes the kept one.
    void SetPosX(int32_t /*Value*/) {}
    void SetPosY(int32_t /*Value*/) {}
    void SetFov(int32_t /*Value*/) {}

    // ---- Buttons.cpp
    void MagModeBotClick() { LeaveZoneMode(MM_MAG); }
    void PanModeBotClick() { LeaveZoneMode(MM_PAN); }
    void NewModeBotClick();
    void NoHokanRBMouseDown() { SetInterpolation(INTERP_NONE); }
    void SixteenHokanRBMouseDown() { SetInterpolation(INTERP_SIXTEEN); }
    /// Empty on purpose: choosing a radio button by keyboard moves only the check mark.
    void NoHokanRBClick() {}
    void SixteenHokanRBClick() {}
    void RadioGroup1Click();
    void ClearBtnClick();
    void FormMouseWheel(int32_t WheelDelta);
    /// Makes the image's magnification object the current one and, if the image has MagActive,
    /// applies the turn to it. True when it did. `Image` may be null.
    bool TurnWheel(TImageRec* Image, int32_t WheelDelta);

    /// No control is bound to these four.
    void FourHokanRBClick() {}
    void FourHokanRBMouseDown() { SetInterpolation(INTERP_FOUR); }
    void multiRadioBtnClick();
    void singleRadioBtnClick();

    // ---- Zones.cpp
    void SelectModeByPosition(int32_t X);
    void RemoveZoneMarkers();
    void AddZoneMarkers();
    void SendPaneTable();
    /// Leaves exactly one marker on each image that has MagActive, and tells the host.
    void RenewZoneMarkers();

    TImage& RefImg = Find<TImage>("RefImg");
    TBitBtn& CloseBtn = Find<TBitBtn>("CloseBtn");
    TBitBtn& ClearBtn = Find<TBitBtn>("ClearBtn");
    TEdit& PxEdit = Find<TEdit>("PxEdit");
    TEdit& PyEdit = Find<TEdit>("PyEdit");
    TEdit& MagEdit = Find<TEdit>("MagEdit");
    TEdit& FovEdit = Find<TEdit>("FovEdit");
    TEdit& OrgFovEdit = Find<TEdit>("OrgFovEdit");
    TEdit& OrgMagEdit = Find<TEdit>("OrgMagEdit");
    TRadioGroup& RadioGroup1 = Find<TRadioGroup>("RadioGroup1");
    TRadioButton& NoHokanRB = Find<TRadioButton>("NoHokanRB");
    TRadioButton& SixteenHokanRB = Find<TRadioButton>("SixteenHokanRB");
    TSpeedButton& MagModeBot = Find<TSpeedButton>("MagModeBot");
    TSpeedButton& PanModeBot = Find<TSpeedButton>("PanModeBot");
    TSpeedButton& NewModeBot = Find<TSpeedButton>("NewModeBot"); ///< Down in zone mode.

    TKeyState FKeyState = TKeyState::Reject;
    TMouseMode FMouseMode = MM_PAN;
    TZoravel* FAnaObj = nullptr; ///< The settings that the window shows and edits.
    std::array<uint8_t, LUT_SIZE> FLut{};
    TRect FFrameRect; ///< The magnified region, in pixels of RefImg.
    std::vector<uint8_t> FGrayBuf;
    std::unique_ptr<TDibInfo> FBmpInfo;
    std::vector<int16_t> FThumbBuf;
    int32_t FLastX = -1; ///< The pointer at the last step of a drag on RefImg; -1 outside a drag.
    int32_t FLastY = -1;
    int32_t FAnaParam1 = 0; ///< These four, FAnaKind and FAnaSubKind go into new area objects.
    int32_t FAnaParam3 = 0;
    int32_t FAnaParam4 = 0;
    int32_t FAnaParam2 = 0;
    TZone FDragZone = TZone::Outside;
    TZone FHoverZone = TZone::Outside;
    TImageRec* FImageRec = nullptr; ///< The image shown; null after Escape.
    int32_t FAnaKind = 0;
    int32_t FAnaSubKind = 0;

private:
    bool CanEdit() const { return FImageRec && FAnaObj; }
    /// From now on the current image follows the magnification.
    void ActivateImage() { ZoravelProc->CurImage->MagActive = 1; }
    void SetMag(double Wanted) { FAnaObj->Mag = TZoravelProc::LimitMag(FImageRec->OrgFov, Wanted); }
    TView View() const { return {RefImg.Width(), RefImg.Height(), FAnaObj->Size}; }
    TPoint Center() const { return {FAnaObj->CenterX, FAnaObj->CenterY}; }

    void BindEvents();
    void SetInputsEnabled(bool Enabled);

    void DrawReferenceView();
    void ShowValues();

    void Hover(TPoint At);
    void Drag(TPoint At);
    void DragCenter(TPoint At);

    void JudgeKey(uint16_t Key, std::initializer_list<uint16_t> AlsoPassing);
    void FilterCharacter(char16_t& Key, void (TFormRealMag::*Apply)());
    bool BeginApply();

    void SetMouseMode(TMouseMode Mode);
    void LeaveZoneMode(TMouseMode Mode);
    void SetInterpolation(int32_t Interpolation);
    void SetMulti(bool Multi);
};

/// Set while an analysis is open. The Application owns the window.
inline TFormRealMag* FormRealMag = nullptr;

} // namespace zoravel
