// Service interfaces through which the app reaches the platform. Each has a
// headless implementation (tests, tools) and a browser one. Pure logic uses
// only Log and Prefs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One line per event.
class Log {
 public:
  virtual ~Log() = default;
  virtual void Write(std::string_view line) = 0;
  // The application's data folder.
  virtual std::string DataPath() const = 0;
};

// Key-value storage of strings and integers that survives restarts. A key
// holds one value; reading it as the other type gives the default.
class Prefs {
 public:
  virtual ~Prefs() = default;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
  virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  // How many times the stored values were changed from outside this app
  // while it runs (another tab or window of it sharing the storage); the
  // values read afterwards are the new ones. 0 where nothing shares them.
  virtual uint64_t ChangesElsewhere() const { return 0; }
};

// A picture resource: its name is the file name without extension.
struct Texture {
  std::string name;
  std::string path;  // resource path, e.g. "Images/F/04G"
  int width = 0;
  int height = 0;
  // The file behind it, relative to the assets folder, with its extension
  // (e.g. "Images/F/04G.svg"); empty for textures made in code.
  std::string file;
};
using TexturePtr = std::shared_ptr<const Texture>;

class Resources {
 public:
  virtual ~Resources() = default;
  // Text resource by name (no extension), e.g. "LanguagePackAll".
  virtual std::optional<std::string> LoadText(const std::string& path) = 0;
  // Texture by resource path without extension; null when missing.
  virtual TexturePtr LoadTexture(const std::string& path) = 0;
  // Every texture of a folder, in name order.
  virtual std::vector<TexturePtr> LoadAllTextures(const std::string& folder) = 0;
};

// A parsed XML tree. Elements have names, attributes and children;
// non-whitespace text and CDATA are text children; comments, processing
// instructions and whitespace-only text are dropped.
struct XmlNode {
  bool isElement = true;
  std::string name;  // element name; empty for text
  std::string text;  // text content; empty for elements
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlNode> children;

  const std::string* Attribute(std::string_view key) const {
    for (const auto& [k, v] : attributes)
      if (k == key) return &v;
    return nullptr;
  }
};

class XmlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Xml {
 public:
  virtual ~Xml() = default;
  // Returns the document element; throws XmlError on malformed text.
  virtual XmlNode Parse(std::string_view text) = 0;
};

// The advertising platform, shaped like a mobile ads SDK.
enum class BannerSize { AdaptiveFullWidth };
enum class AdPosition { Bottom, Top };
struct AdRequest {};
struct AdEvents {
  std::function<void()> onLoaded;
  std::function<void(const std::string&)> onFailedToLoad;
  std::function<void()> onOpening;
  std::function<void()> onClosed;
  std::function<void()> onLeavingApplication;
};
using AdHandle = int;  // 0 is no advert

class AdsSdk {
 public:
  virtual ~AdsSdk() = default;
  virtual void Initialize(const std::string& appId) = 0;
  virtual AdHandle CreateBanner(const std::string& unitId, BannerSize size,
                                AdPosition position) = 0;
  virtual AdHandle CreateInterstitial(const std::string& unitId) = 0;
  virtual void Subscribe(AdHandle ad, AdEvents events) = 0;
  virtual void Load(AdHandle ad, const AdRequest& request) = 0;
  virtual bool IsLoaded(AdHandle ad) const = 0;
  virtual void Show(AdHandle ad) = 0;
};

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void PlayClick() = 0;
  virtual void PlayError() = 0;
};

class App {
 public:
  virtual ~App() = default;
  // Told after a scene has been loaded.
  virtual void SceneLoaded(const std::string& name) = 0;
  virtual void Quit() = 0;
  // Starts the app anew with its resources fetched again (a browser
  // reloads the page): the way on when what was fetched cannot be used.
  virtual void Restart() = 0;
  // The texts that the platform shows itself, outside the scenes (advert
  // labels, a notice that storage fails), in the user's language: key to
  // plain text. Given again whenever the language changes.
  virtual void SetPlatformTexts(const std::map<std::string, std::string>& texts) = 0;
};

// The device's camera, for reading the cube off its picture. The picture
// itself shows in the screen's camera view (the UI object with the role
// "camera-view"), drawn by the platform at the camera's own frame rate,
// the whole picture in view, with a guide over it; the app reads frames
// from Latest() when it likes.
enum class CameraStatus {
  kOff,          // not asked for, or stopped
  kStarting,     // asked for: waiting for the user's permission or the device
  kRunning,      // frames arrive
  kRefused,      // the user or the system said no
  kUnavailable,  // no camera, or it failed to start
};

// A camera frame: 8-bit RGBA, row by row from the top row.
struct CameraFrame {
  const std::uint8_t* rgba = nullptr;
  int width = 0, height = 0;
  int stride = 0;            // bytes from one row to the next
  double seconds = 0;        // when it was shown, on a clock that never goes back
  std::uint64_t number = 0;  // 1 for the first frame after Start, counting up; 0: none
};

class CameraFeed {
 public:
  virtual ~CameraFeed() = default;
  // Asks for the rear camera (the one facing away from the user). The
  // guide drawn over its picture is a centred square, `guideFraction` of
  // the picture's shorter side, cut into 3 x 3 cells (0: no guide).
  virtual void Start(double guideFraction) = 0;
  virtual void Stop() = 0;
  virtual CameraStatus Status() const = 0;
  // The newest frame; its pixels stay valid until the next frame step.
  virtual CameraFrame Latest() const = 0;
  // Frames a second the camera delivers (0 while unknown).
  virtual double FrameRate() const = 0;
};

// Pictures the user picks from the device (photos taken before, for a
// device or a browser that has no camera for the app).
struct PickedPhoto {
  std::string name;
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // RGBA rows from the top; empty: not a picture
};

class PhotoPicker {
 public:
  virtual ~PhotoPicker() = default;
  // Lets the user pick up to `most` pictures. A platform may open its
  // picker only in answer to a press: call it from a button's operation.
  virtual void Pick(int most) = 0;
  // Pictures still being read from what was picked.
  virtual int Pending() const = 0;
  // The pictures read since the last call, in the order the user took them
  // (oldest first, where the platform knows; else as picked).
  virtual std::vector<PickedPhoto> TakePicked() = 0;
};

// Links into the app: the one it was opened with, and sharing one.
// Fragments are the part of the app's address after "#", "#" included.
enum class ShareOutcome {
  kNone,      // nothing shared yet, or the result was taken
  kShared,    // handed to the system's share sheet
  kCopied,    // copied to the clipboard
  kCanceled,  // the user closed the share sheet
  kFailed,    // neither worked: `address` is to be shown for copying by hand
};
struct ShareResult {
  ShareOutcome outcome = ShareOutcome::kNone;
  std::string address;  // the whole link
};

class Links {
 public:
  virtual ~Links() = default;
  // The fragment the app was opened with (or that the address changed to
  // while it runs), once; "" when there is none new. Taking it removes it
  // from the address, so a reload does not open it again.
  virtual std::string TakeOpened() = 0;
  // Shares the app's address with `fragment`: the system's share sheet
  // where there is one, else the clipboard. Call from a button's operation.
  virtual void Share(const std::string& fragment, const std::string& title) = 0;
  // The result of the last Share, once it is known.
  virtual ShareResult TakeShareResult() = 0;
};

// Files the user keeps (an export of their data): handed to the system,
// which saves them where the user's downloads go.
class Downloads {
 public:
  virtual ~Downloads() = default;
  // Saves `contents` as a file named `fileName` (no folder) of MIME type
  // `mimeType`. A platform may only do it in answer to a press: call it
  // from a button's operation. False when the platform cannot save files.
  virtual bool Save(const std::string& fileName, const std::string& mimeType,
                    const std::string& contents) = 0;
};

// The short solver: a near-optimal solution of a cube in face turns, worked
// out away from the frames. In the browser a Web Worker loads the solver and
// builds its tables without holding up the page; natively it runs in
// process (shortsolve::InProcessShortSolutions). A request is answered on a later frame (or at
// once); the app asks for the answer with Take until it has it. The same solver also makes
// random-state scrambles (shortsolve/random_state_scramble.h), so that a
// screen showing one never waits for the search.
struct ShortSolutionRequest {
  // The facelet grid as colour codes: Front stickers 0..8, then Right, Back,
  // Left, Top, Bottom.
  std::array<int32_t, 54> facelets{};
  int maxLength = 21;      // the longest solution wanted, in face turns
  double budgetMs = 0;     // once one is found, look on for a shorter one this long
  double timeLimitMs = 0;  // give up after this long; 0: never
};

struct ShortSolutionAnswer {
  enum class Kind {
    kSolution,     // `moves` solves the cube
    kRefused,      // the solver refused the cube or found none within the limits
    kUnavailable,  // the solver could not be started
    kScramble,     // `moves` is the random-state scramble asked for (RequestScramble)
  };
  Kind kind = Kind::kUnavailable;
  // Standard notation, half turns as X2 ("R U2 F'"); "" for a solved cube.
  // A scramble is written for a cube held White on top, Green in front.
  std::string moves;
  int length = 0;
  // Why there is no solution: the solver's word for a refusal
  // (impossibleColours, unsolvable, noSolutionWithinMaxLength, timeLimit,
  // badInput), kSolverStoppedAnswering when the solver was started again
  // and still did not answer, or what kept the solver from starting.
  std::string reason;
  double ms = 0;  // the solver's time for it
};

// The reason of a kUnavailable answer whose solver stopped answering.
inline constexpr std::string_view kSolverStoppedAnswering = "stoppedAnswering";

class ShortSolutionService {
 public:
  virtual ~ShortSolutionService() = default;
  // Starts loading the solver and building its tables, unless that has
  // started already. Returns at once.
  virtual void Prepare() = 0;
  // Asks for a solution (preparing first when needed); returns the
  // request's number, above 0.
  virtual int Request(const ShortSolutionRequest& request) = 0;
  // Asks for a random-state scramble (preparing first when needed), the
  // same one for the same seed; without a seed a new one each time. Seeds
  // are whole numbers below 2^53. Returns the request's number, above 0.
  virtual int RequestScramble(std::optional<uint64_t> seed) = 0;
  // The answer to request `id` once it has come; it is handed out once.
  virtual std::optional<ShortSolutionAnswer> Take(int id) = 0;
};

// The services in use. Defaults are the in-memory Log and Prefs; the rest
// are set by a backend.
struct ServiceSet {
  Log* log = nullptr;
  Prefs* prefs = nullptr;
  Resources* resources = nullptr;
  Xml* xml = nullptr;
  AdsSdk* ads = nullptr;
  Audio* audio = nullptr;
  App* app = nullptr;
  CameraFeed* camera = nullptr;
  PhotoPicker* photos = nullptr;
  Links* links = nullptr;
  ShortSolutionService* shortSolutions = nullptr;
  Downloads* downloads = nullptr;
};
ServiceSet& Services();

inline void LogLine(std::string_view line) {
  if (Services().log) Services().log->Write(line);
}

// Silences the log for its lifetime: lines written meanwhile are dropped.
// The log that was installed comes back when it ends, also when an exception
// passes. For work that repeats what was logged already (a replay of moves
// whose invalid pieces the first pass reported).
class ScopedLogSilence {
 public:
  ScopedLogSilence();
  ~ScopedLogSilence();
  ScopedLogSilence(const ScopedLogSilence&) = delete;
  ScopedLogSilence& operator=(const ScopedLogSilence&) = delete;

 private:
  class Discard : public Log {
   public:
    explicit Discard(const Log* dataPathFrom) : dataPathFrom_(dataPathFrom) {}
    void Write(std::string_view) override {}
    std::string DataPath() const override {
      return dataPathFrom_ ? dataPathFrom_->DataPath() : std::string();
    }

   private:
    const Log* dataPathFrom_;
  };
  Log* saved_;
  Discard discard_;
};

}  // namespace engine
