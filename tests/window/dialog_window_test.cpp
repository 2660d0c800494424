/*
 * Drives the settings dialog through the fixture's real Qt layer. Each test opens the dialog as a
 * user would, by hovering over the clock and clicking its reveal strip. It then works the radio
 * buttons, check boxes and OK area by mouse, keyboard, accessibility interface or the window
 * system's close, and checks what reaches the clock's form and window. The helpers find controls
 * by type and the OK area by a point inside it, so every test depends on the dialog's layout and
 * on the order in which it creates its controls.
 */
#include <QAccessible>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

#include "window_fixture.h"

namespace orvalen {
namespace {

using testing::WindowTest;

class DialogWindowTest : public WindowTest {
protected:
    // The pointer moves over the emblem before the strip is clicked, as a user's would. Letting
    // posted events run afterwards gives the platform time to create the dialog. EXPECT_NE is used
    // because gtest's ASSERT macros only work in functions returning void.
    SettingsDialog& Open() {
        platform.app().Run([this] {
            form().MouseMove(Element::Emblem, 1, 1);
            form().Click(Element::RevealStrip);
        });
        QCoreApplication::processEvents();
        SettingsDialog* dialog = platform.settingsDialog();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Indexing these lists relies on findChildren keeping the order in which the dialog created
    // its controls.
    QList<QRadioButton*> Options(SettingsDialog& d) { return d.findChildren<QRadioButton*>(); }
    QList<QCheckBox*> Checks(SettingsDialog& d) { return d.findChildren<QCheckBox*>(); }
    // The OK area is whatever child lies at (270, 140). That point falls inside the geometry
    // 254,128 35x27 checked by the first test: 254 ≤ 270 < 289 and 128 ≤ 140 < 155.
    QWidget* OkArea(SettingsDialog& d) { return d.childAt(270, 140); }
};

TEST_F(DialogWindowTest, OpensBelowTheClockShowingTheSettingsWithControlsInPlace) {
    SettingsDialog& d = Open();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.windowTitle(), "Orvalen");
    EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(d.size(), QSize(295, 171));
    // The dialog's top-left sits right under the clock window, which stands at (353, 236) and is
    // 386 high once the strip is gone.
    EXPECT_EQ(d.pos(), QPoint(353, 236 + 386));
    EXPECT_EQ(form().window.HeightPixels(), 386) << "the strip is taken away";

    const auto options = Options(d);
    const auto checks = Checks(d);
    ASSERT_EQ(options.size(), 3);
    ASSERT_EQ(checks.size(), 3);
    EXPECT_EQ(options[0]->geometry(), QRect(14, 62, 13, 11));
    EXPECT_EQ(options[2]->geometry(), QRect(14, 106, 13, 13));
    EXPECT_EQ(checks[0]->geometry(), QRect(164, 60, 13, 13));
    EXPECT_TRUE(options[0]->isChecked());
    EXPECT_FALSE(checks[0]->isChecked());
    EXPECT_TRUE(checks[1]->isChecked());
    EXPECT_FALSE(checks[2]->isChecked());
    for (auto* b : options) EXPECT_TRUE(b->text().isEmpty());
    ASSERT_NE(OkArea(d), nullptr);
    EXPECT_EQ(OkArea(d)->geometry(), QRect(254, 128, 35, 27));
}

TEST_F(DialogWindowTest, OkAppliesTheChoicesAndUnloadsTheDialog) {
    SettingsDialog& d = Open();
    QTest::mouseClick(Options(d)[1], Qt::LeftButton);
    QTest::mouseClick(Checks(d)[2], Qt::LeftButton);
    EXPECT_EQ(form().window.HeightPixels(), 386) << "nothing applies before OK";
    // (5, 5) is relative to the OK area, so the click lands inside it.
    QTest::mouseClick(OkArea(d), Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(platform.settingsDialog(), nullptr);
    // The second style plus the third box on, together with the box that starts checked, gives a
    // 104-pixel form with the am mark at the left edge.
    EXPECT_EQ(form().window.HeightPixels(), 104);
    EXPECT_EQ(form().window.elements[Element::AmMark].leftTwips, 0);
    EXPECT_EQ(platform.clockWindow().size(), QSize(283, 104));
}

TEST_F(DialogWindowTest, TabReachesOkAndSpacePressesItButNoOtherKeyDoes) {
    SettingsDialog& d = Open();
    QTest::mouseClick(Options(d)[2], Qt::LeftButton);
    Checks(d)[2]->setFocus();
    QTest::keyClick(Checks(d)[2], Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), OkArea(d)) << "after the last box, OK";
    // Return, keypad Enter and Escape must each leave the same dialog open. ASSERT stops at the
    // first key that closes it, so no later key is sent to a widget that is gone.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                         {Qt::Key_Enter, Qt::KeypadModifier},
                                         {Qt::Key_Escape, Qt::NoModifier}}) {
        QTest::keyClick(OkArea(d), key, modifiers);
        QCoreApplication::processEvents();
        ASSERT_EQ(platform.settingsDialog(), &d) << key;
    }
    QTest::keyClick(OkArea(d), Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(platform.settingsDialog(), nullptr);
    // 285 is the height the face tests expect for the emblem style.
    EXPECT_EQ(form().window.HeightPixels(), 285) << "Space applied the emblem style";
}

TEST_F(DialogWindowTest, KeysOperateTheControlsButEnterAndEscapeDoNothing) {
    SettingsDialog& d = Open();
    Options(d)[0]->setFocus();
    // Down both moves the focus and checks the next button in the group. Tab then leaves the group
    // whole rather than stepping through its other buttons.
    QTest::keyClick(Options(d)[0], Qt::Key_Down);
    EXPECT_TRUE(Options(d)[1]->isChecked());
    QTest::keyClick(&d, Qt::Key_Tab);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(focused, Checks(d)[0]);
    QTest::keyClick(focused, Qt::Key_Space);
    EXPECT_TRUE(Checks(d)[0]->isChecked());
    // Return and Escape go to the dialog itself rather than to a control. The dialog stays, and
    // nothing applies, so the form keeps its 386 pixels.
    QTest::keyClick(&d, Qt::Key_Return);
    QTest::keyClick(&d, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(platform.settingsDialog(), &d);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(form().window.HeightPixels(), 386);
}

// The name a screen reader would announce for the widget.
QString AccessibleName(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }

TEST_F(DialogWindowTest, AssistiveTechnologyNamesTheControlsByTheirWordsAndPressesOk) {
    SettingsDialog& d = Open();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&d)->role(), QAccessible::Dialog);
    QStringList names;
    for (QWidget* w : Options(d)) names << AccessibleName(w);
    for (QWidget* w : Checks(d)) names << AccessibleName(w);
    // The radio buttons show no text of their own, yet carry these names: three styles, then three
    // option boxes, in creation order.
    EXPECT_EQ(names, QStringList({"ノーマルスタイル", "スマートスタイル", "エンブレムスタイル", "戦争反対意思表示",
                                  "クロック表示", "am / pm 表示"}));

    QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(OkArea(d));
    EXPECT_EQ(ok->role(), QAccessible::Button);
    EXPECT_EQ(ok->text(QAccessible::Name), "OK");
    ASSERT_NE(ok->actionInterface(), nullptr);
    EXPECT_EQ(ok->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

    QTest::mouseClick(Options(d)[2], Qt::LeftButton);
    // The press goes through the accessibility action, not through a mouse event.
    ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(platform.settingsDialog(), nullptr) << "the press applies and unloads, as a click does";
    EXPECT_EQ(form().window.HeightPixels(), 285);
}

TEST_F(DialogWindowTest, ClosingByTheWindowSystemDiscardsTheChoices) {
    SettingsDialog& d = Open();
    QTest::mouseClick(Options(d)[2], Qt::LeftButton);
    // close() stands for the window system's close. The dialog goes away, and the emblem choice
    // made before it never reaches the form.
    d.close();
    QCoreApplication::processEvents();
    EXPECT_EQ(platform.settingsDialog(), nullptr);
    EXPECT_EQ(form().window.HeightPixels(), 386);
    // A second Open builds a new dialog, so its first option being checked shows the earlier
    // choice was dropped.
    SettingsDialog& again = Open();
    EXPECT_TRUE(Options(again)[0]->isChecked()) << "a new dialog shows the settings as they are";
}

TEST_F(DialogWindowTest, DragsByItsBackgroundOnly) {
    SettingsDialog& d = Open();
    const QPoint start = d.pos();
    QTest::mousePress(&d, Qt::LeftButton, {}, QPoint(100, 10));
    // The move is built by hand so that it carries the held left button, with its global position
    // taken from mapToGlobal.
    QMouseEvent move(QEvent::MouseMove, QPointF(140, 30), QPointF(d.mapToGlobal(QPoint(140, 30))), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(&d, &move);
    QTest::mouseRelease(&d, Qt::LeftButton, {}, QPoint(140, 30));
    // The press at (100, 10) is on background, and the move to (140, 30) is 40 right and 20 down,
    // so the dialog moves by the same amount.
    EXPECT_EQ(d.pos(), start + QPoint(40, 20));
    const QPoint moved = d.pos();
    // The same press-and-release on the OK area must not drag, even though it also applies the
    // choices.
    QTest::mouseClick(OkArea(d), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(d.pos(), moved) << "pressing the OK area moves nothing";
}

}  // namespace
}  // namespace orvalen
