/*
 * Turns presses, moves and releases into Touch messages for the clip under the finger and each
 * clip around it, innermost first. The hovered and pressed chains, the followers and the dragged
 * clip are remembered between calls as plain pointers. forgetDeparted() therefore has to run
 * before clips that left the stage are destroyed, as Stage::settle() sees to.
 */
#include "stage/Pointer.h"

#include <algorithm>
#include <utility>

#include "stage/Clip.h"

namespace tarrow {
namespace {

void tell(const std::vector<Clip*>& chain, Touch touch) {
  for (Clip* clip : chain) clip->receive(touch);
}

}  // namespace

void Pointer::press(Point at) {
  if (down_) return;
  down_ = true;
  position_ = at;
  pressed_ = chainAt(at);
  // A finger can land without a move before it, so Over is told here, ahead of Press.
  hover(pressed_);
  tell(pressed_, Touch::Press);
}

void Pointer::move(Point at) {
  if (at == position_) return;
  position_ = at;
  // Done before the chain is taken, since carrying a clip can change what lies under the finger.
  carryDragged();
  const Chain chain = chainAt(at);
  hover(chain);
  tell(chain, Touch::Move);
  tellFollowers(followers_, &Follower::moved);
}

void Pointer::release() {
  if (!down_) return;
  down_ = false;
  dragged_ = nullptr;
  const Chain chain = chainAt(position_);
  Chain clicked = std::exchange(pressed_, {});
  // Only clips under the finger at both ends are clicked. Press a button in a panel and lift
  // elsewhere on the panel, and the panel is clicked but the button is not.
  std::erase_if(clicked, [&](const Clip* clip) {
    return std::find(chain.begin(), chain.end(), clip) == chain.end();
  });
  tell(chain, Touch::Release);
  // Their following has ended by the time they hear of it, so they may begin another.
  tellFollowers(std::exchange(followers_, {}), &Follower::released);
  tell(clicked, Touch::Click);
}

bool Pointer::overButton() const {
  const Chain chain = chainAt(position_);
  return std::any_of(chain.begin(), chain.end(), [](const Clip* clip) { return clip->isButton(); });
}

void Pointer::follow(Clip& owner, Action moved, Action released) {
  unfollow(owner);
  followers_.push_back({&owner, std::move(moved), std::move(released)});
}

void Pointer::unfollow(const Clip& owner) {
  std::erase_if(followers_, [&](const Follower& follower) { return follower.owner == &owner; });
}

void Pointer::drag(Clip& clip) {
  dragged_ = &clip;
  carryDragged();
}

void Pointer::drop(const Clip& clip) {
  if (dragged_ == &clip) dragged_ = nullptr;
}

void Pointer::forgetDeparted() {
  const auto departed = [](const Clip* clip) { return !clip->onStage(); };
  std::erase_if(hovered_, departed);
  std::erase_if(pressed_, departed);
  std::erase_if(followers_, [&](const Follower& follower) { return departed(follower.owner); });
  if (dragged_ && departed(dragged_)) dragged_ = nullptr;
}

Pointer::Chain Pointer::chainAt(Point at) const {
  Chain chain;
  for (Clip* clip = screen_.touchedAt(at); clip; clip = clip->parent()) chain.push_back(clip);
  return chain;
}

void Pointer::hover(const Chain& chain) {
  if (chain == hovered_) return;
  // The whole old chain hears Out and the whole new one Over, even clips that are in both.
  tell(std::exchange(hovered_, chain), Touch::Out);
  tell(chain, Touch::Over);
}

// On a copy, since a follower may stop following.
void Pointer::tellFollowers(std::vector<Follower> followers, Action Follower::*what) {
  for (const Follower& follower : followers) {
    // An earlier follower may have taken this owner off the stage.
    if (follower.owner->onStage() && follower.*what) (follower.*what)();
  }
}

void Pointer::carryDragged() {
  if (dragged_ && dragged_->parent()) dragged_->moveTo(dragged_->parent()->pointer());
}

}  // namespace tarrow
