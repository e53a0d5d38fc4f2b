/*
 * Feeds fuzzed bytes into the app at three places: the saved store, the server's answer and the
 * header page. The first two start a whole app under a Player, tap through it and end by finding
 * the way home; the third builds a page directly, without the app.
 */
#include "fuzz/targets.h"

#include "engine/room_view.h"
#include "frame/main_content.h"
#include "monkey/monkey.h"
#include "platform/desktop/file_store.h"
#include "platform/desktop/html_page.h"

namespace fuzz {
namespace {

/// Every scene draws itself from the record.
void lookAtEveryScene(monkey::Player& player) {
  for (int rooms = player.game()->ROOMS_MAX; rooms > 0; --rooms) {
    // Copied out first, so that the taps come after the walk over the clips and do not change the
    // stage under it.
    std::vector<std::string> places;
    player.game()->all_rooms_mc().visit([&](stage::Clip& clip) {
      if (const auto* room = clip.controller<engine::RoomView>()) places = room->place_array;
    });
    for (const std::string& place : places) {
      // A place that cannot be tapped is skipped, as there would be no scene to come back from.
      if (player.tryTap(place)) player.run("do place_mc.back_btn");
    }
    player.run("do move_R_btn");
  }
}

}  // namespace

void store(std::string_view text) {
  nlohmann::json saved;
  if (!platform::parseStore(text, saved)) return;
  // Stops at the last game if no record is found, so a menu button always gets its tap.
  int game = 1;
  while (game < frame::MainContent::ROOM_MAX && !saved.contains("room" + std::to_string(game))) ++game;

  monkey::Player player(std::move(saved));
  player.run("settle");
  player.run("do menu" + std::to_string(game) + "_mc.room_btn load_btn");
  // The taps may not have led into a game.
  if (player.game() != nullptr) lookAtEveryScene(player);
  monkey::Monkey(player, text.size()).play(60);
  player.findWayHome();
}

void settings(std::string_view answer) {
  // Only the settings address gets the fuzzed answer. Pictures get their usual reply, and all else
  // an empty one.
  monkey::Player player(nlohmann::json::object(), [&](const std::string& url) -> outside::CannedHttp::Reply {
    if (url.starts_with("https://maker.example/app/setting/")) return {std::string(answer)};
    if (url.ends_with(".png")) return monkey::usualReply(url);
    return {};
  });
  player.run("settle");
  player.tryTap("app1_btn");
  player.run("do option_mc.open_btn");
  for (int icon = 1; icon <= frame::APPS_MAX; ++icon) player.tryTap("app" + std::to_string(icon) + "_btn");
  player.findWayHome();
}

void page(std::string_view bytes) {
  const std::size_t end = std::min(bytes.find('\0'), bytes.size());
  // "ab", a zero and "cd" give the page "ab" and the resource "cd". Without a zero the start is
  // held at the size, where substr gives an empty string; one further it would throw.
  const std::string resource(bytes.substr(std::min(end + 1, bytes.size())));
  platform::ScreenSize whole;
  // The same bytes serve as style sheet and picture. If they do not decode, an empty image stands
  // in.
  std::optional<platform::Image> picture = platform::decodeImage(resource, {1080, 168, true}, &whole);
  platform::HtmlPage page({"https://maker.example/header.php",
                           std::string(bytes.substr(0, end)),
                           {{"https://maker.example/a.css", resource}},
                           {{"https://maker.example/a.png", {picture.value_or(platform::Image{}), whole}}}},
                          {720, 112});
  const platform::BuiltPage built = page.build();
  for (const int x : {10, 100, 360}) built.linkAt(x, 20);
}

}  // namespace fuzz
