#include "platform/dialog_accessible.h"

#include <QAccessibleWidget>

#include "platform/ok_area.h"
#include "platform/settings_dialog.h"

namespace orvalen {
namespace {

// The press comes from the event loop, since applying destroys the dialog,
// and with it this interface, which is still answering.
class OkButton final : public QAccessibleWidget {
public:
    explicit OkButton(OkArea* area) : QAccessibleWidget(area, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action != pressAction()) return;
        const OkArea* area = static_cast<const OkArea*>(widget());
        QMetaObject::invokeMethod(
            widget(), [area] { area->Press(); }, Qt::QueuedConnection);
    }
};

QAccessibleInterface* DialogPartFor(const QString&, QObject* object) {
    if (auto* area = dynamic_cast<OkArea*>(object)) return new OkButton(area);
    if (auto* dialog = dynamic_cast<SettingsDialog*>(object)) return new QAccessibleWidget(dialog, QAccessible::Dialog);
    return nullptr;
}

}  // namespace

void MakeTheDialogAccessible() {
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(DialogPartFor), true);
}

}  // namespace orvalen
