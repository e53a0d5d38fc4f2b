/*
 * Runs an escape door: a click on door_btn checks for the escape key, and if that unlocks it, the
 * escape starts; set frames of the clip then swap the music for the ending's and at last show the
 * ending.
 */
#include "engine/door_clip.h"

namespace engine {

DoorClip::DoorClip(Clip& clip, Frames frames)
    : Controller(clip), scene_(clip.nearest<Scene>()), root_mc(scene_.play()), parent_mc(scene_.parent_mc) {
  clip.on(stage::Pointer::click, this, [this](const stage::PointerEvent& click) {
    if (click.target.name() == "door_btn") doorOpenCheck();
  });
  clip.onFrame(1, [this] { viewKeyCheck(); });
  clip.onFrame(frames.sound, [this] { escapeSoundSet(); });
  clip.onFrame(frames.last, [this] { goEndingCheck(); });
}

void DoorClip::viewKeyCheck() {
  // A clip without key_mc is left as it is.
  if (Clip* key_mc = clip().find("key_mc")) key_mc->setVisible(root_mc.checkerUsedItem(kEscapeKey));
}

void DoorClip::doorOpenCheck() {
  // Still locked means nothing else happens. The callback lets the key's visibility be refreshed
  // without waiting for frame 1.
  if (!root_mc.itemUnlockCheck(kEscapeKey, [this] { viewKeyCheck(); })) return;
  scene_.propStartSet(clip(), "escape");
  parent_mc.soundPlaySet("se_door_open");
  root_mc.endingStartCheck();
  root_mc.all_rooms_mc().expectFrames({root_mc.all_rooms_mc().frameCount()});  // The ending.
}

void DoorClip::escapeSoundSet() {
  parent_mc.musicStopSet();
  parent_mc.musicEndingPlaySet();
}

void DoorClip::goEndingCheck() { root_mc.all_rooms_mc().show("ending"); }

}  // namespace engine
