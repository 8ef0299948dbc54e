/*
 * Describes each prefab as a name plus a function that adds components to the root object it is
 * given, so calling these functions spawns nothing yet. The two sound prefabs share one helper and
 * differ just in name and cue.
 */
#include "scenes/app_prefabs.h"

#include "app/ad_manager.h"
#include "app/data.h"
#include "app/destroy.h"
#include "app/sound_cue.h"
#include "capture/link_opener.h"

namespace app_prefabs {

engine::Prefab GlobalPrefab() {
  return {kGlobalName, [](engine::GameObject& root) {
            root.AddComponent<Data>();
            root.AddComponent<AdManager>();
            root.AddComponent<LinkOpener>();  // share links open the capture screen
          }};
}

namespace {

engine::Prefab SoundPrefab(const char* name, SoundCue::Sound sound) {
  // The sound is captured by value: the lambda runs after this function has returned, when a
  // reference to the parameter would dangle.
  return {name, [sound](engine::GameObject& root) {
            root.AddComponent<SoundCue>(sound);
            root.AddComponent<Destroy>();
          }};
}

}  // namespace

engine::Prefab ClickPrefab() {
  return SoundPrefab("Click", SoundCue::Sound::Click);
}
engine::Prefab BadClickPrefab() {
  return SoundPrefab("BadClick", SoundCue::Sound::Error);
}

}  // namespace app_prefabs
