/*
 * Holds the settings dialog's state as the form saw it: one selected style in Option1, three 0/1
 * boxes in Check1, and the client area's place in twips. The constructor reads the settings' words
 * into these controls. ApplySettings writes the controls back into the settings and lays out the
 * main window to match them.
 */
#include "dialog/form2.h"

#include "layout/options.h"

namespace orvalen {
namespace {

// Only true and false are mapped, so a box always writes back exactly the on or off word.
std::string Word(bool on) { return std::string(on ? OnWord : OffWord); }

}  // namespace

Form2::Form2(const Settings& settings) {
    SelectOption(FaceForMode(settings.DisplayMode));
    // A box is checked only when its stored word is exactly the on word; any other word leaves it
    // clear.
    Check1[BannerBox] = settings.BannerOption == OnWord;
    Check1[DialBox] = settings.DialOption == OnWord;
    Check1[AmPmBox] = settings.AmPmOption == OnWord;
}

void Form2::SelectOption(Face face) {
    // Clears every entry except the one at face, so exactly one style is selected for faces 0 to
    // 2.
    for (std::size_t i = 0; i < Option1.size(); ++i) Option1[i] = i == face;
}

void Form2::DragSettingsDialog(const DragValues& drag, bool visible, float x, float y) {
    // The dialog moves only while it is visible and the drag state's Dragging equals -1.
    if (visible && drag.Dragging == -1) DragBy(*this, drag, x, y);
}

void Form2::ApplySettings(Settings& settings, MainWindow& window) const {
    // The first selected style wins; its mode is stored and its layout is applied to the window.
    for (std::size_t face = 0; face < FaceLayouts.size(); ++face) {
        if (!Option1[face]) continue;
        settings.DisplayMode = FaceLayouts[face].mode;
        FaceLayouts[face].layout(window);
        break;
    }

    if (Check1[BannerBox]) {
        settings.BannerOption = OnWord;
        ApplyBannerOption(window, OnWord);
    } else if (settings.BannerOption == OnWord || settings.BannerOption == OffWord) {
        // Any other word, such as a hand-written "ON", is kept as it is.
        settings.BannerOption = OffWord;
    }

    settings.DialOption = Word(Check1[DialBox] != 0);
    window.elements.SetVisible(Element::SecondsDial, Check1[DialBox] != 0);

    settings.AmPmOption = Word(Check1[AmPmBox] != 0);
    ApplyAmPmOption(window, settings.AmPmOption);
}

}  // namespace orvalen
