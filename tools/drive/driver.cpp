/*
 * Plays the app without a window from one-line commands and answers each in JSON. A command is
 * looked up by name and run on the current app; exceptions and faults that the app reports both
 * become a failed answer. Pointer events and ticks pass through around_step, and the clock moves
 * only when a tick is made. Restarting replaces the app, platform and store together, while the
 * canvas and any network given from outside are kept.
 */
#include "drive/driver.h"

#include <charconv>
#include <iterator>
#include <map>
#include <sstream>

#include "drive/reach.h"
#include "engine/play_controller.h"

namespace drive {
namespace {

using Json = Driver::Json;
using stage::Clip;

/// Longer than any animation.
constexpr int kMostSettleTicks = 60 * stage::Stage::kFrameRate;

[[noreturn]] void fail(const std::string& error) { throw std::runtime_error(error); }

const std::string& onlyWord(const std::vector<std::string>& words) {
  if (words.size() != 1) fail("expected one argument");
  return words[0];
}

template <class Number = int>
Number numberOf(std::string_view word) {
  Number number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // The whole word must be used up, so "12px" is refused rather than read as 12.
  if (error != std::errc() || end != word.end()) fail("not a number: " + std::string(word));
  return number;
}

/// The text of a JSON value, or of a string without its quotes.
std::string plain(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

}  // namespace

Driver::Driver(const stage::Package& package, StoreOpener open_store, platform::Device device,
               std::optional<Network> network)
    : package_(package), open_store_(std::move(open_store)), device_(std::move(device)), network_(std::move(network)) {
  // Commands use the app without looking whether there is one, so the first is made here.
  restart({});
}

Json Driver::run(const std::string& line) {
  static const std::map<std::string, Command> kCommands = {
      {"tap", &Driver::tap},         {"press", &Driver::press},     {"move", &Driver::move},
      {"release", &Driver::release}, {"do", &Driver::tapEach},      {"tick", &Driver::tick},
      {"settle", &Driver::settle},   {"targets", &Driver::targets}, {"clip", &Driver::clip},
      {"field", &Driver::field},     {"sounds", &Driver::sounds},   {"expect", &Driver::expect},
      {"shot", &Driver::shot},       {"restart", &Driver::restart}};

  // Whatever follows a "#" is a comment. A line with nothing else answers null, which runScript
  // passes over.
  std::istringstream in(line.substr(0, line.find('#')));
  std::string name;
  if (!(in >> name)) return nullptr;
  try {
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) fail("unknown command: " + name);
    const Json details = (this->*command->second)({std::istream_iterator<std::string>(in), {}});
    // A command that went through still fails if the app reported a fault meanwhile. Only the
    // first fault is told.
    if (!faults_.empty()) fail(faults_.front());

    Json answer = {{"ok", true}};
    if (!details.is_null()) answer.update(details);
    return answer;
  } catch (const std::exception& error) {
    // Otherwise the faults of this line would fail the next one too.
    faults_.clear();
    return {{"ok", false}, {"error", error.what()}};
  }
}

// Stops at the first failure and returns its text, or an empty string if there was none. Blank
// lines and comments count towards the line number.
std::string Driver::runScript(std::istream& script, const std::function<void(const Json&)>& on_answer) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    const Json answer = run(line);
    if (answer.is_null()) continue;
    if (on_answer) on_answer(answer);
    if (answer["ok"] == false) return "line " + std::to_string(number) + ", " + line + ": " + plain(answer["error"]);
  }
  return {};
}

// Two words are coordinates and one is a clip's name; any other number of words fails.
stage::Point Driver::pointOf(const Words& words) {
  if (words.size() == 2) return {numberOf<float>(words[0]), numberOf<float>(words[1])};
  const std::vector<Clip*> clips = clipsNamed(app_->stage(), onlyWord(words));
  // Tries all the clips with or_inside false before trying any with it true, so a looser match on
  // an early clip does not beat a plain one on a later clip.
  for (const bool or_inside : {false, true}) {
    for (const Clip* each : clips) {
      if (const auto point = reach(*each, or_inside)) return *point;
    }
  }
  fail(words[0] + (clips.empty() ? " is not on the stage" : " cannot be hit now"));
}

Json Driver::tap(const Words& words) {
  press(words);
  return release({});
}

Json Driver::press(const Words& words) {
  // Kept because release takes no position of its own and lets go where the pointer last was.
  pointer_ = pointOf(words);
  around_step(Step::press, [this] { app_->stage().pointerDown(pointer_); });
  return {};
}

Json Driver::move(const Words& words) {
  pointer_ = pointOf(words);
  around_step(Step::move, [this] { app_->stage().pointerMove(pointer_); });
  return {};
}

Json Driver::release(const Words&) {
  around_step(Step::release, [this] { app_->stage().pointerUp(pointer_); });
  return {};
}

// "door*3" taps door three times, and "door" once. The stage settles after each tap, so the next
// one finds its result. Each word is a target by itself, so coordinates cannot be given here.
Json Driver::tapEach(const Words& words) {
  for (const std::string& word : words) {
    const std::size_t star = word.find('*');
    for (int times = star == word.npos ? 1 : numberOf(word.substr(star + 1)); times > 0; --times) {
      tap({word.substr(0, star)});
      settle({});
    }
  }
  return {};
}

void Driver::tickOnce() {
  // The clock goes first, so that the app already sees the new time in its tick. The step is in
  // whole microseconds, rounded down.
  platform_->clock.advance(std::chrono::microseconds(1'000'000 / stage::Stage::kFrameRate));
  around_step(Step::tick, [this] { app_->tick(); });
}

Json Driver::tick(const Words& words) {
  for (int ticks = numberOf(onlyWord(words)); ticks > 0; --ticks) tickOnce();
  return {};
}

Json Driver::settle(const Words&) {
  // Outstanding requests and work are waited for only on a network given from outside.
  for (int ticks = 0; app_->stage().underWay() || (network_ && (network_->http.busy() || network_->work.busy()));
       ++ticks) {
    // Looked at before ticking, so exactly kMostSettleTicks ticks are allowed before giving up.
    if (ticks == kMostSettleTicks) fail("the stage does not come to rest");
    tickOnce();
  }
  return {};
}

Json Driver::targets(const Words&) {
  Json list = Json::array();
  const stage::Stage& stage = app_->stage();
  stage.root().visit([&](Clip& each) {
    // Lists only clips that have a name and can be reached at this moment.
    if (each.def().anonymous || each.name().empty() || !reach(each)) return;
    // Cut to the screen, so a clip that is partly outside reports just the part inside.
    const stage::Rect box = (stage.toScreen() * each.stageBounds()).intersection(stage.screen());
    list.push_back({{"path", each.path()},
                    {"x", std::lround(box.x)},
                    {"y", std::lround(box.y)},
                    {"width", std::lround(box.width)},
                    {"height", std::lround(box.height)}});
  });
  return {{"targets", list}};
}

Json Driver::clip(const Words& words) {
  const std::vector<Clip*> clips = clipsNamed(app_->stage(), onlyWord(words));
  if (clips.empty()) fail(words[0] + " is not on the stage");
  // If several clips have the name, the first one found answers for them.
  const Clip& found = *clips.front();
  return {{"frame", found.frame()}, {"label", found.label()}, {"visible", found.visible()}, {"alpha", found.alpha()}};
}

const engine::PlayController& Driver::playController() {
  const engine::PlayController* found = nullptr;
  app_->stage().root().visit([&](Clip& each) {
    // The visit goes on after a match, so this test is what keeps the first controller.
    if (found == nullptr) found = each.controller<engine::PlayController>();
  });
  if (found == nullptr) fail("no game is being played");
  return *found;
}

Json Driver::field(const Words& words) {
  const engine::PlayController& play = playController();
  Json items;
  for (const auto& [key, index] : play.item_array.indices()) items[std::string(key)] = play.item_array[key];
  const Json common = {{"item_array", items},
                       {"menu_array", play.menu_array},
                       {"use_item_num", play.use_item_num},
                       {"error_view_flag", play.error_view_flag},
                       {"ROOMS_MAX", play.ROOMS_MAX}};

  const std::string& name = onlyWord(words);
  // These shared names come before the game's own, so a field in the record with the same name is
  // not reached.
  if (common.contains(name)) return {{"value", common[name]}};
  if (const engine::Field* own = play.record.find(name)) return {{"value", own->toJson()}};
  fail("no such field: " + name);
}

Json Driver::sounds(const Words&) { return {{"sounds", platform_->sound.takeStarted()}}; }

Json Driver::expect(const Words& words) {
  if (words.size() == 2 && words[0] == "sound") {
    const Json heard = sounds({})["sounds"];
    // "none" wants no sound at all; any other name must be the last one heard. After sounds a and
    // b, expecting b passes and expecting a fails.
    if (words[1] == "none" ? !heard.empty() : heard.empty() || heard.back() != words[1]) fail("heard " + heard.dump());
    return {};
  }
  if (words.size() != 3) fail("expect takes: sound NAME, field NAME VALUE, item KEY STATE or clip NAME STATE");

  // The values of which one has to match. A clip offers its frame, its label and whether it is
  // visible, so "clip door 6" and "clip door hidden" both work.
  Json fitting;
  if (words[0] == "field") {
    fitting = Json::array({field({words[1]})["value"]});
  } else if (words[0] == "item") {
    // An unknown key throws here, which run turns into a failed answer.
    fitting = Json::array({field({"item_array"})["value"].at(words[1])});
  } else if (words[0] == "clip") {
    const Json state = clip({words[1]});
    fitting = Json::array({state["frame"], state["label"], state["visible"] == true ? "visible" : "hidden"});
  } else {
    fail("cannot expect a " + words[0]);
  }
  for (const Json& value : fitting) {
    // Compared as text, so the number 6 and the string "6" both match the word 6.
    if (plain(value) == words[2]) return {};
  }
  fail(words[1] + " is " + (fitting.size() == 1 ? fitting[0] : fitting).dump());
}

Json Driver::shot(const Words& words) {
  // Made at the first shot and then kept, so scripts that take none never need a canvas.
  if (!canvas_) canvas_ = std::make_unique<stage::Canvas>(package_, device_.screen.width, device_.screen.height);
  canvas_->draw(app_->stage());
  if (!canvas_->savePng(onlyWord(words))) fail("cannot write " + words[0]);
  return {};
}

Json Driver::restart(const Words&) {
  // Taken down in reverse order of use, since the app works on the platform and the platform on
  // the store. The old store is gone before the new one is opened, so the two never exist at once.
  app_.reset();
  platform_.reset();
  store_.reset();
  store_ = open_store_();
  platform_ = std::make_unique<platform::HeadlessPlatform>(*store_, device_);
  // Without a network from outside, the new platform's own parts serve, so the platform has to be
  // made first.
  const Network network =
      network_.value_or(Network{{}, platform_->http, platform_->work, platform_->web_view, platform_->ads});
  const platform::Platform parts{device_,          *store_,     platform_->sound, network.http,     network.work,
                                 network.web_view, network.ads, platform_->links, platform_->clock, platform_->random};
  // The callback only collects faults, and run reports them once the command is done. Those from
  // building the first app wait for the first command.
  app_ = std::make_unique<app::App>(parts, network.settings, package_,
                                    [this](const std::string& fault) { faults_.push_back(fault); });
  return {};
}

}  // namespace drive
