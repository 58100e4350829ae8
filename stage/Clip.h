#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/DrawList.h"
#include "stage/Geometry.h"
#include "stage/Pointer.h"
#include "stage/Time.h"
#include "stage/Timers.h"
#include "stage/Tweens.h"

namespace tarrow {

class Stage;
struct Symbol;

// News that goes to every clip on the display that asks for it.
enum class Notice { Frame, Tilt, BackKey, Activate, Deactivate };

// A node of the display: numbered frames, each with art, child clips and perhaps a script.
//
// A clip is owned by its parent. One that leaves the display lives until the current event has
// been handled and its own one-shot timers and tweens have run. So a delayed step belongs on the
// clip that it touches, and no clip keeps a reference to a child that may leave before it does.
//
// A constructor only registers scripts and classes; the clip has no stage or children yet.
class Clip {
 public:
  using Factory = std::function<std::unique_ptr<Clip>()>;

  Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;
  virtual ~Clip();

  // ---- The tree. A path is the names of children, joined by dots.

  Stage& stage() const { return *stage_; }
  Clip* parent() const { return parent_; }
  bool onStage() const { return onStage_; }
  const std::string& name() const { return name_; }
  // The number that ends the name: 3 for "hit3".
  int number() const;
  std::string path() const;

  // A child that must be there. Its absence is a fault, and gives a stand-in that shows nowhere.
  Clip& child(std::string_view path);
  Clip& child(std::string_view prefix, int number);
  // A child only if present.
  Clip* find(std::string_view path);
  Clip* find(std::string_view prefix, int number);
  std::vector<Clip*> children() const;
  // The same without a copy, for a visitor that changes no frame.
  template <class Visitor>
  void forEachChild(Visitor visit) const {
    for (const auto& child : children_) {
      if (child) visit(*child);
    }
  }

  // Makes the exported clip `symbol`, run by `clip` or else by its class, on top of the children.
  Clip& add(std::string_view symbol, std::unique_ptr<Clip> clip = nullptr);
  // Takes away a clip that add() made.
  void remove();

  // Says what runs the clips of that class anywhere below this one.
  void defineClass(std::string name, Factory factory);
  template <class T, class... Context>
  void defineClass(std::string name, Context&... context) {
    defineClass(std::move(name),
                Factory([&context...] { return std::make_unique<T>(context...); }));
  }
  // What follows the colon in the assets' class name: "PLAY" for "Label:PLAY".
  std::string_view classArgument() const;

  // ---- The timeline. Frames count from 1.

  int frame() const { return frame_; }
  int frameCount() const;
  // Empty on a frame without a label.
  std::string_view label() const;
  // Stops on a frame; unless it shows already, its script has run when this returns.
  void show(int frame);
  void show(std::string_view label);
  // Goes to a frame and plays on until a script calls stop(), or to the last frame.
  void playFrom(int frame);
  void stop();
  // A frame's scripts run, in the order given, each time the clip arrives on it.
  void onFrame(int frame, Action script);
  void onFrame(std::string label, Action script);
  // A timed chain: every frame from `first` up to `last` leads to the next after `delay`.
  void stepThrough(int first, int last, Time delay);

  // ---- The look. Positions are in the parent's coordinates.

  Point position() const { return placement_.position; }
  void moveTo(Point position) { placement_.position = position; }
  float rotation() const { return placement_.rotation; }
  void setRotation(float degrees) { placement_.rotation = degrees; }
  void setScale(float scale) { placement_.scaleX = placement_.scaleY = scale; }
  float alpha() const { return alpha_; }
  void setAlpha(float alpha) { alpha_ = alpha; }
  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  void hide() { visible_ = false; }
  void reveal() { visible_ = true; }
  // On the display, with neither it nor a clip around it hidden.
  bool shown() const;
  const std::optional<Glow>& glow() const { return glow_; }
  void setGlow(std::optional<Glow> glow) { glow_ = glow; }

  // A text field has a style; other clips have none.
  const std::optional<TextStyle>& textStyle() const { return textStyle_; }
  void setTextFormat(float size, Color color);
  const std::string& text() const { return text_; }
  void setText(std::string text, std::string_view language = "");

  // Drawn over the art, in the clip's own coordinates.
  Line& line() { return line_; }

  // ---- Geometry.

  Matrix toStage() const;
  // The box on the stage around its art and touch areas, whether or not it is hidden itself.
  Rect bounds() const;
  bool overlaps(const Clip& other) const { return bounds().overlaps(other.bounds()); }
  // The pointer in the clip's own coordinates.
  Point pointer() const;

  // ---- Input. A clip has one listener for each event: wiring again replaces it, null removes it.

  void on(Touch touch, Action listener);
  void on(Notice notice, Action listener);
  void onPress(Action listener) { on(Touch::Press, std::move(listener)); }
  void onClick(Action listener) { on(Touch::Click, std::move(listener)); }
  void onPress(std::string_view path, Action listener) { child(path).onPress(std::move(listener)); }
  void onClick(std::string_view path, Action listener) { child(path).onClick(std::move(listener)); }
  // Takes away the press and click listeners, and with them the hand cursor.
  void unwire();
  bool isButton() const;
  // An untouchable clip lets touches through to what lies beneath.
  void setTouchable(bool touchable) { touchable_ = touchable; }

  // Hears the pointer anywhere on the stage, until it lifts or the clip leaves the display.
  void followPointer(Action moved, Action released);
  void stopFollowing();
  // Keeps the clip's origin under the pointer, for as long.
  void startDrag();
  void stopDrag();

  // ---- Time. Whatever repeats ends when the clip leaves the display.

  TimerId after(Time delay, Action action);
  TimerId every(Time period, Action action);
  void cancel(TimerId timer);
  void tween(const Pose& to, Time length, Action done = nullptr);
  // Tweens there and back without end, resting between the legs.
  void pulse(const Pose& to, Time length, Time pause);
  void stopTweens();

  // Asks the host to have the first frame of an exported clip ready while this one shows.
  void anticipate(std::string_view symbol);

  // ---- For the stage and its tools.

  // The clip that a touch reaches first, here or below; `point` is in the parent's coordinates.
  Clip* touchedAt(Point point);
  void receive(Touch touch);
  void receive(Notice notice);
  bool hears(Notice notice) const { return bool(noticeListeners_[std::size_t(notice)]); }
  bool liesWithin(const Clip& other) const;

 protected:
  // Runs the scripts of the frame just entered.
  virtual void runFrame();
  // From now on, this clip's leaving ends all that it and the clips below it have started.
  void containActivity() { container_ = this; }

 private:
  friend class Stage;
  friend class Drawing;

  struct Script {
    int frame;  // 0 if the label says which
    std::string label;
    Action action;
  };

  std::unique_ptr<Clip> make(const Symbol& symbol);
  void attach(Stage& stage, Clip* parent, const Symbol& symbol, int frame);
  void enter(int frame);
  void arrangeChildren();
  void runPendingScripts();
  void dismiss(std::unique_ptr<Clip> child);
  void markDeparted();
  // Whether its container has left, so that it may no longer act.
  bool silenced() const { return container_ && !container_->onStage_; }
  void startTween(const Pose& to, Time length, std::optional<Time> pause, Action done);
  Rect boundsIn(const Matrix& matrix) const;
  void reportFault(const std::string& what) const;

  Stage* stage_ = nullptr;
  Clip* parent_ = nullptr;
  const Clip* container_ = nullptr;
  const Symbol* symbol_ = nullptr;
  std::string name_;
  bool onStage_ = false;
  // One place for each layer of the symbol, empty unless it is an instance on this frame; then
  // the clips that add() made.
  std::vector<std::unique_ptr<Clip>> children_;
  std::map<std::string, Factory, std::less<>> classes_;
  std::vector<const Symbol*> anticipated_;

  int frame_ = 1;
  bool scriptPending_ = false;
  TimerId playing_ = TimerId::None;
  std::vector<Script> scripts_;

  Placement placement_;
  float alpha_ = 1;
  bool visible_ = true;
  bool touchable_ = true;
  std::optional<Glow> glow_;
  std::optional<TextStyle> textStyle_;
  std::string text_;
  Line line_;

  std::array<Action, std::size_t(Touch::Out) + 1> touchListeners_;
  std::array<Action, std::size_t(Notice::Deactivate) + 1> noticeListeners_;
};

}  // namespace tarrow
