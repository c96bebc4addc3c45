// SPDX-License-Identifier: GPL-3.0-or-later
// A tray backend for tests: records every call the component makes to the desktop and
// lets the test send the desktop's mouse notifications.
#pragma once

#include <QIcon>
#include <QMenu>
#include <QStringList>

#include "tray/tray_icon.hpp"

namespace tagweiser::testing {

class RecordingTrayBackend : public TrayBackend {
  public:
    explicit RecordingTrayBackend(QStringList* calls, bool addSucceeds = true)
        : calls_(calls), addSucceeds_(addSucceeds) {}
    bool add(const QIcon& icon, const QString& tip) override {
        shown = icon;
        *calls_ << QStringLiteral("add(%1%2)").arg(tip, icon.isNull() ? "" : ", icon");
        return addSucceeds_;
    }
    bool modify(const QIcon& icon, const QString& tip) override {
        shown = icon;
        *calls_ << QStringLiteral("modify(%1%2)").arg(tip, icon.isNull() ? "" : ", icon");
        return true;
    }
    bool remove() override {
        *calls_ << QStringLiteral("remove");
        return true;
    }
    void setMenu(QMenu* menu) override {
        QStringList entries;
        if (menu != nullptr)
            for (QAction* a : menu->actions()) entries << a->text();
        *calls_ << QStringLiteral("menu(%1)").arg(entries.join(", "));
    }
    void send(TrayNotification n) { report(n); }
    // A tray appears (or goes): from now on add succeeds (or fails).
    void setAddSucceeds(bool succeeds) { addSucceeds_ = succeeds; }
    // The icon the desktop was last given.
    QIcon shown;

  private:
    QStringList* calls_;
    bool addSucceeds_;
};

}  // namespace tagweiser::testing
