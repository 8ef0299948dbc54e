// Browser implementations of the service interfaces. Each reaches the page
// through the small JavaScript host object window.CubeHost (web/js/host.js).
#pragma once

#include <deque>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/services.h"
#include "platform/web/web_devices.h"

namespace engine::web {

// Lines go to the browser console and to the page's log (window.cubeApp.log()).
class WebLog : public Log {
 public:
  void Write(std::string_view line) override;
  std::string DataPath() const override { return "/cubetutor"; }
};

// Values live in memory, read from localStorage at start and written through
// on every change. A storage failure is logged and the app carries on with
// the value in memory. Another tab's change to a value (the page's storage
// event) is taken into memory and counted (ChangesElsewhere).
class WebPrefs : public Prefs {
 public:
  WebPrefs();
  bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  int GetInt(const std::string& key, int fallback = 0) const override;
  void SetString(const std::string& key, const std::string& value) override;
  void SetInt(const std::string& key, int value) override;
  void DeleteKey(const std::string& key) override;
  uint64_t ChangesElsewhere() const override { return changesElsewhere_; }
  // Another tab stored `encoded` under `key` (null: removed it).
  void ChangedElsewhere(const std::string& key, const char* encoded);

  // Decodes one stored value ("s:text" or "i:number"); false when it is
  // neither, in which case the key is ignored.
  static bool Decode(const std::string& stored, std::variant<std::string, int>& out);

 private:
  std::map<std::string, std::variant<std::string, int>> values_;
  uint64_t changesElsewhere_ = 0;
};

// Resources from the bundle the page loaded before the app started.
class WebResources : public Resources {
 public:
  std::optional<std::string> LoadText(const std::string& path) override;
  TexturePtr LoadTexture(const std::string& path) override;
  std::vector<TexturePtr> LoadAllTextures(const std::string& folder) override;

 private:
  TexturePtr Remember(const std::string& path, int width, int height);

  std::map<std::string, TexturePtr> textures_;
};

// XML through the browser's DOMParser, giving the same tree as the native
// reader.
class WebXml : public Xml {
 public:
  XmlNode Parse(std::string_view text) override;
  // Builds the tree from the page's serialised form (see web/js/xml.js).
  static XmlNode Decode(std::string_view serialised);
};

class WebAudio : public Audio {
 public:
  void PlayClick() override;
  void PlayError() override;
};

// House adverts: the page's house-ads network (web/js/house_ads.js) decides
// what loads and when, and draws the adverts; this side keeps the
// subscriptions. Events from the page are queued and handed to the
// subscribers at the start of the next frame, on the engine's own turn.
class WebAds : public AdsSdk {
 public:
  // The page posts events by these numbers (web/js/protocol.js).
  enum Event { Loaded = 0, Failed = 1, Opening = 2, Closed = 3, Leaving = 4 };

  void Initialize(const std::string& appId) override;
  AdHandle CreateBanner(const std::string& unitId, BannerSize size, AdPosition position) override;
  AdHandle CreateInterstitial(const std::string& unitId) override;
  void Subscribe(AdHandle ad, AdEvents events) override;
  void Load(AdHandle ad, const AdRequest& request) override;
  bool IsLoaded(AdHandle ad) const override;
  void Show(AdHandle ad) override;

  // From the page.
  void Post(AdHandle ad, int event, std::string message);
  // Delivers the queued events.
  void Pump();

 private:
  struct Pending {
    AdHandle ad;
    int event;
    std::string message;
  };
  std::map<AdHandle, AdEvents> ads_;  // every unit made, with its subscribers
  std::deque<Pending> pending_;
  AdHandle next_ = 1;
};

class WebApp : public App {
 public:
  void SceneLoaded(const std::string& name) override;
  void Quit() override;
  void Restart() override;
  void SetPlatformTexts(const std::map<std::string, std::string>& texts) override;
  bool QuitRequested() const { return quit_; }
  // How many scenes have loaded so far.
  int ScenesLoaded() const { return loads_; }

 private:
  bool quit_ = false;
  int loads_ = 0;
};

// The short solver in the page's Web Worker (web/js/short_solver.js, which
// starts the worker and talks its protocol). Answers come from the page
// between frames; the latest few that nobody has taken yet are kept.
class WebShortSolutions : public ShortSolutionService {
 public:
  void Prepare() override;
  int Request(const ShortSolutionRequest& request) override;
  int RequestScramble(std::optional<uint64_t> seed) override;
  std::optional<ShortSolutionAnswer> Take(int id) override;

  // From the page: the answer to request `id`.
  void Post(int id, ShortSolutionAnswer answer);

 private:
  static constexpr size_t kKept = 8;
  std::map<int, ShortSolutionAnswer> answers_;
  int next_ = 1;
};

// Installs every browser service into engine::Services().
struct WebServices {
  WebLog log;
  WebPrefs prefs;
  WebResources resources;
  WebXml xml;
  WebAudio audio;
  WebAds ads;
  WebApp app;
  WebCameraFeed camera;
  WebPhotoPicker photos;
  WebLinks links;
  WebDownloads downloads;
  WebShortSolutions shortSolutions;

  void Install();
};

WebServices& Web();

}  // namespace engine::web
