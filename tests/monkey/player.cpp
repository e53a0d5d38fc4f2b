/*
 * Sets up the whole app without a window, with canned replies and a store in memory, and finds the
 * way back to the list screen by taps. Navigation is built in layers: pointOf looks for something
 * reachable, tryTap taps it and lets the app settle, and tapFirstOf tries names in order of
 * preference. findWayHome first demands that the game still leads on to another room and then
 * backs out.
 */
#include "monkey/player.h"

#include "drive/reach.h"
#include "engine/play_controller.h"
#include "outside/pictures.h"

namespace monkey {
namespace {

constexpr char kHost[] = "https://maker.example";

/// More windows and close-ups than ever lie over one another.
constexpr int kMostTapsOut = 10;

std::shared_ptr<platform::MemoryStore> storeOf(nlohmann::json saved) {
  auto store = std::make_shared<platform::MemoryStore>();
  store->written = std::move(saved);
  return store;
}

platform::Settings settingsFor(bool online) {
  if (!online) return {};
  return {kHost, kHost, kHost, "banner", "interstitial", "News", {"market://1", "market://2", "market://3"}};
}

}  // namespace

const stage::Package& package() {
  // Read from disk on first use and then shared by all players.
  static const stage::Package package(std::filesystem::path(TARTUVO_PACKAGE_DIR) / stage::Package::kFileName);
  return package;
}

outside::CannedHttp::Reply usualReply(const std::string& url) {
  if (url.find("/app/setting/") != url.npos) {
    return {R"(<settings><header_rotation_time>60</header_rotation_time>
               <icon_image_url>https://maker.example/</icon_image_url><icon_list image="1">market://1</icon_list>
               <icon_list image="2">market://2</icon_list><icon_list image="3">nowhere</icon_list></settings>)"};
  }
  if (url.find("/header_") != url.npos) {
    return {"<title>News</title><a href='?more'><img src='/1' width=300 height=99></a><a href='/out'>Elsewhere</a>"};
  }
  // Any other address gets the same small picture, encoded once.
  static const std::string picture = outside::png(outside::kGreen);
  return {picture};
}

// Members are built in the order of their declaration: ads_ needs http_ and work_, and driver_
// needs all the others, so it has to stay last. The server is copied and not moved, because later
// initialisers still test whether there is one.
Player::Player(nlohmann::json saved, outside::CannedHttp::Server server)
    : store_(storeOf(std::move(saved))),
      http_(server),
      ads_(http_, work_, {server ? kHost : ""}),
      driver_(
          package(),
          [this] {
            // Every start of the app gets the same store, reloaded first, so a restart continues
            // from what was saved.
            store_->reload();
            return store_;
          },
          {kScreen, "en"}, drive::Driver::Network{settingsFor(bool(server)), http_, work_, web_view_, ads_}) {}

void Player::run(const std::string& command) {
  const drive::Driver::Json answer = driver_.run(command);
  if (answer.contains("error")) throw std::runtime_error(command + ": " + answer["error"].get<std::string>());
}

std::optional<stage::Point> Player::pointOf(const std::string& name) {
  // Several clips may share a name; the first that a tap can reach is used.
  for (const stage::Clip* clip : drive::clipsNamed(app().stage(), name)) {
    if (const auto point = drive::reach(*clip)) return point;
  }
  return std::nullopt;
}

bool Player::tryTap(const std::string& name) {
  const std::optional<stage::Point> point = pointOf(name);
  if (!point) return false;
  app().stage().pointerDown(*point);
  app().stage().pointerUp(*point);
  run("settle");
  // True means that the tap was made, not that it changed anything.
  return true;
}

bool Player::tapFirstOf(std::initializer_list<const char*> names) {
  // Stops at the first success, so at most one tap is made and the order of the names matters.
  return std::any_of(names.begin(), names.end(), [this](const char* name) { return tryTap(name); });
}

engine::PlayController* Player::game() {
  const std::vector<stage::Clip*> rooms = drive::clipsNamed(app().stage(), "all_rooms_mc");
  return rooms.empty() ? nullptr : &rooms.front()->nearest<engine::PlayController>();
}

// Needs a game on the screen. Callers ask game() again after a tap instead of keeping the pointer.
void Player::findNextRoom() {
  for (int taps = 0; taps < kMostTapsOut; ++taps) {
    // The ending has no next room, so it counts as a way out.
    if (game()->all_rooms_mc().label() == "ending") return;
    const int room = game()->now_room_number;
    // The button can be tapped and yet leave the room unchanged, so the room number decides.
    // Otherwise one window or close-up is closed and the next pass tries again.
    if (tryTap("move_R_btn") && game()->now_room_number != room) return;
    tapFirstOf({"alert_mc.ok_btn", "close_btn", "start_btn", "prev_btn", "place_mc.back_btn"});
  }
  throw std::runtime_error("there is no way on to the next room");
}

void Player::findWayHome() {
  run("settle");
  // A game that has trapped the player fails here, before the home button could hide it.
  if (game() != nullptr) findNextRoom();
  for (int taps = 0; taps < kMostTapsOut; ++taps) {
    if (pointOf("menu1_mc.room_btn")) return;
    // One tap a pass: straight home or through an alert if possible, then out by the option window
    // inside a game, and last by closing something or opening the options.
    tapFirstOf({"home_btn", "alert_mc.ok_btn"}) || (game() != nullptr && tapFirstOf({"option_mc.back_btn"})) ||
        tapFirstOf({"close_btn", "option_mc.open_btn"});
  }
  throw std::runtime_error("there is no way back to the list");
}

}  // namespace monkey
