// The magnifier window, in pixels.
#pragma once

#include "platform/Layout.h"
#include "resources/Resources.h"

namespace zoravel::layout {

using enum TKind;

// For the Japanese captions and the two read-only boxes. The radio buttons that use it name no
// Parent, although they lie inside RadioGroup1, so their Bounds count from the window: the group
// covers y 384 to 441, the buttons 400 to 417 and 416 to 433. Moving the group therefore means
// moving both buttons as well.
inline constexpr TFont GOTHIC_12{"ＭＳ Ｐゴシック", 12};
// For the four boxes that take typing. Their Bounds are left, top, width and height within
// AnaPanel, and the tops 2, 26, 50 and 74 leave 3 pixels between boxes 21 high. TabOrder starts
// again at 0 inside the panel, so these numbers do not clash with those of the window's own
// controls, which run from 0 to 6 in an order other than that of the table.
inline constexpr TFont GOTHIC_13{"ＭＳ Ｐゴシック", 13};
// For the Latin titles beside those boxes, the one font here that names a text colour. A title
// finds its panel by the text in Parent, so renaming AnaPanel means changing each entry that names
// it. In every entry the designators have to follow the member order of TControlLayout, as C++20
// demands; a member left out takes its default.
inline constexpr TFont TIMES_13{"Times New Roman", 13, TTextColor::ButtonText};

// clang-format off
inline constexpr TControlLayout CONTROLS[] = {
    {.Name = "MagModeBot",     .Kind = SpeedButton,                       .Bounds = {112,   6,  33,  35}, .Glyph = MAG_GLYPH},
    {.Name = "PanModeBot",     .Kind = SpeedButton,                       .Bounds = {152,   6,  33,  35}},
    {.Name = "Label4",         .Kind = Label,                             .Bounds = { 24,  16,  64,  12}, .Text = "マウスモード", .Font = GOTHIC_12},
    {.Name = "NewModeBot",     .Kind = SpeedButton,                       .Bounds = {192,   6,  33,  35}, .Glyph = ZONE_GLYPH},
    {.Name = "RefPanel",       .Kind = Panel,                             .Bounds = { 20,  55, 204, 204}, .TabOrder = 0, .LoweredBevel = 2},
    {.Name = "RefImg",         .Kind = Image,       .Parent = "RefPanel", .Bounds = {  2,   2, 200, 200}},
    {.Name = "AnaPanel",       .Kind = Panel,                             .Bounds = { 44, 281, 164,  98}, .TabOrder = 1},
    {.Name = "PxTitle",        .Kind = Label,       .Parent = "AnaPanel", .Bounds = {  1,   6,  32,  13}, .Text = "Pos.X", .Font = TIMES_13},
    {.Name = "PyTitle",        .Kind = Label,       .Parent = "AnaPanel", .Bounds = {  1,  30,  32,  13}, .Text = "Pos.Y", .Font = TIMES_13},
    {.Name = "FovTitle",       .Kind = Label,       .Parent = "AnaPanel", .Bounds = {  1,  55,  24,  13}, .Text = "FOV",   .Font = TIMES_13},
    {.Name = "MagTitle",       .Kind = Label,       .Parent = "AnaPanel", .Bounds = {  1,  79,  22,  13}, .Text = "Mag",   .Font = TIMES_13},
    {.Name = "PxEdit",         .Kind = Edit,        .Parent = "AnaPanel", .Bounds = { 51,   2,  50,  21}, .Font = GOTHIC_13, .TabOrder = 0, .MaxLength = 4},
    {.Name = "PyEdit",         .Kind = Edit,        .Parent = "AnaPanel", .Bounds = { 51,  26,  50,  21}, .Font = GOTHIC_13, .TabOrder = 1, .MaxLength = 4},
    {.Name = "FovEdit",        .Kind = Edit,        .Parent = "AnaPanel", .Bounds = { 51,  50,  50,  21}, .Font = GOTHIC_13, .TabOrder = 2},
    {.Name = "MagEdit",        .Kind = Edit,        .Parent = "AnaPanel", .Bounds = { 51,  74,  50,  21}, .Font = GOTHIC_13, .TabOrder = 3, .MaxLength = 5},
    {.Name = "OrgFovEdit",     .Kind = Edit,        .Parent = "AnaPanel", .Bounds = {105,  50,  58,  20}, .Text = "Org.=000",   .Font = GOTHIC_12, .TabOrder = 4, .ReadOnly = true},
    {.Name = "OrgMagEdit",     .Kind = Edit,        .Parent = "AnaPanel", .Bounds = {105,  74,  58,  20}, .Text = "Org.=1.500", .Font = GOTHIC_12, .TabOrder = 5, .MaxLength = 4, .ReadOnly = true},
    {.Name = "CloseBtn",       .Kind = BitBtn,                            .Bounds = {129, 449,  78,  25}, .Text = "閉じる", .Font = GOTHIC_12, .TabOrder = 6, .Glyph = CLOSE_GLYPH, .GlyphMargin = 3},
    {.Name = "ClearBtn",       .Kind = BitBtn,                            .Bounds = { 37, 448,  76,  25}, .Text = "ﾘｾｯﾄ",   .Font = GOTHIC_12, .TabOrder = 5, .Glyph = RESET_GLYPH, .GlyphMargin = 3},
    {.Name = "RadioGroup1",    .Kind = RadioGroup,                        .Bounds = { 40, 384, 169,  57}, .Text = "補間モード", .Font = GOTHIC_12, .TabOrder = 2},
    {.Name = "NoHokanRB",      .Kind = RadioButton,                       .Bounds = { 56, 416, 113,  17}, .Text = "補間なし",   .Font = GOTHIC_12, .TabOrder = 3},
    {.Name = "SixteenHokanRB", .Kind = RadioButton,                       .Bounds = { 56, 400, 113,  17}, .Text = "補間あり",   .Font = GOTHIC_12, .TabOrder = 4},
};
// clang-format on

inline constexpr TFormLayout FORM_REAL_MAG{
    .Caption = "画像拡大",
    .ClientWidth = 248,
    .ClientHeight = 487,
    .HelpFile = "Pelvaron",
    .HelpContext = 26,
    .Controls = CONTROLS,
};

} // namespace zoravel::layout
