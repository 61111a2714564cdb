#pragma once
// A busy text shown in a box while a handler works, emptied however the
// handler ends (a conversion error included).
#include "core/Cp932.h"
#include "core/Host.h"
#include "ui/kit/Controls.h"

namespace ks::ui {

class BusyBox {
  public:
    BusyBox(EditBox& box, Host& host, const char* utf8Text = "処理中") : box_(box) {
        box_.SetText(Sj(utf8Text));
        host.Repaint();
    }
    ~BusyBox() { box_.SetText(""); }
    BusyBox(const BusyBox&) = delete;
    BusyBox& operator=(const BusyBox&) = delete;

  private:
    EditBox& box_;
};

}  // namespace ks::ui
