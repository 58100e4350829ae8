#include "shell/QuitDialog.h"

namespace tarrow {
namespace {

constexpr Point kOpen{549.55F, 323.8F};
constexpr Point kClosed{kOpen.x, 1500};

}  // namespace

void QuitDialog::open() {
  dialog().stopTweens();  // a fade under way would take the dialog away again
  dialog().setAlpha(1);
  dialog().reveal();
  dialog().moveTo(kOpen);
  dialog().onPress("yes_btn", [this] { yesFunclose1(); });
  dialog().onPress("no_btn", [this] { noFunclose1(); });
}

void QuitDialog::yesFunclose1() {
  music_.stop();
  app_.exit();
}

void QuitDialog::noFunclose1() {
  dialog().tween({.alpha = 0}, 700ms, [this] {
    dialog().hide();
    dialog().moveTo(kClosed);
  });
}

}  // namespace tarrow
