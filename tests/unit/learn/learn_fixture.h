// Shared set-up of the learning-screen tests: the real scenes on the headless
// engine, reached from the main menu as a user would.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/data.h"
#include "app/lang.h"
#include "platform/headless/headless_driver.h"
#include "scenes/all_scenes.h"

namespace learn_test {

// Starts the menu (which makes the global object) in `language`, then opens
// the scene with the menu button `button` and runs its first frame.
inline void OpenFromMenu(engine::HeadlessDriver& d, const std::string& button,
                         const std::string& scene, const std::string& language = "English") {
  d.prefs().SetString("CurrentLanguage", language);
  RegisterAllScenes(d.world());
  d.LoadScene("MainMenu");
  d.StepFrame();
  d.Press(button);
  d.StepFrame();
  ASSERT_EQ(d.sceneName(), scene);
  d.StepFrame();
}

inline int Clicks(engine::HeadlessDriver& d) {
  int n = 0;
  for (const std::string& c : d.audio().Calls())
    if (c == "click") ++n;
  return n;
}

}  // namespace learn_test

namespace learn_test {

// The English text of `key` as a screen shows it (colour words marked up
// and then flattened by the Text widget's plain text).
inline std::string Text(const std::string& key) {
  static const Lang english(kLanguagePack, "English");
  return english.getString(key);
}

}  // namespace learn_test
