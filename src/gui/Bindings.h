#pragma once
// One generic binding per kind of control: it creates the Qt widget, keeps
// it in step with the control (only when the control's version moved) and
// forwards the user's events to the control's handlers.
#include <QWidget>
#include <functional>
#include <memory>

#include "ui/kit/Controls.h"

namespace ks::gui {

// Runs a handler the way the event loop does, then redraws what changed.
using Fire = std::function<void(const std::function<void()>&)>;

class Binding {
  public:
    // The widget carries the control's name, so it can be found by it.
    Binding(ui::Control& c, QWidget* w) : control(c), widget(w) {
        w->setObjectName(QString::fromStdString(c.Name()));
    }
    virtual ~Binding() = default;
    // Brings the widget up to date when the control changed. A widget that
    // cannot be seen (the control or a container around it hidden) takes
    // only its place and visibility; its content waits until it shows.
    void Sync();
    // The widget the control's children are placed in: the widget itself,
    // or the inside of a scroll box.
    virtual QWidget* Container() { return widget; }

    ui::Control& control;
    QWidget* widget;

  protected:
    virtual void Apply() {}
    uint64_t seen_ = 0;
    bool deferred_ = false;  // content not applied while unseen
};

// The widget for `c` inside `parent`; nullptr for kinds that have no
// widget of their own (menu items, timers).
std::unique_ptr<Binding> CreateBinding(ui::Control& c, QWidget* parent, Fire fire);

// Sets a widget's background and text colours.
void SetColors(QWidget* w, Rgb background, Rgb text);

}  // namespace ks::gui
