/*
 * Implements the engine's services on top of the page's js:: functions. Preferences and texture
 * descriptions are cached in maps, so repeated reads need no call to the page. What the page
 * reports later is stored first: advert events queue until Pump delivers them, and solver answers
 * are kept by request id until Take collects them. Install publishes pointers to all the services,
 * whose single owner is the object returned by Web().
 */
#include "platform/web/web_services.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "platform/text_encoding.h"
#include "platform/web/js_host.h"

namespace engine::web {

// ---------------------------------------------------------------- Log

void WebLog::Write(std::string_view line) {
  // Copied because a string_view need not end in a NUL, which c_str() guarantees.
  js::Log(std::string(line).c_str());
}

// -------------------------------------------------------------- Prefs

namespace {

// Reads "<bytes>:" at pos and returns the following field; false when the
// text is cut short or damaged.
bool ReadField(const std::string& s, size_t& pos, std::string& out) {
  // With "5:theme6:s:dark" the first call yields "theme" and moves pos to 7, the second yields
  // "s:dark" and moves it to 15. As the length comes first, a field may itself contain colons.
  size_t colon = s.find(':', pos);
  if (colon == std::string::npos) return false;
  size_t len = 0;
  auto [end, ec] = std::from_chars(s.data() + pos, s.data() + colon, len);
  // The digits must reach right up to the colon. The length is compared with the bytes left rather
  // than added to the position, so a huge number cannot wrap around and pass.
  if (ec != std::errc() || end != s.data() + colon || len > s.size() - colon - 1) return false;
  out = s.substr(colon + 1, len);
  pos = colon + 1 + len;
  return true;
}

}  // namespace

// The text alternates keys and encoded values. A broken length ends the reading, because the start
// of the next field is then unknown, but entries read before it are kept. A value that is framed
// well and fails Decode costs only its own key.
WebPrefs::WebPrefs() {
  std::string all = js::Adopt(js::PrefsLoad()).value_or("");
  size_t pos = 0;
  std::string key, stored;
  while (pos < all.size()) {
    if (!ReadField(all, pos, key) || !ReadField(all, pos, stored)) {
      js::Log("Stored preferences are damaged; the rest is ignored");
      break;
    }
    std::variant<std::string, int> value;
    if (Decode(stored, value))
      values_[key] = std::move(value);
    else
      js::Log(("Stored preference ignored: " + key).c_str());
  }
}

// "s:" gives an empty string and "i:-12" gives -12. "i:", "i:12x" and a number too large for int
// are refused, and out is then left unchanged.
bool WebPrefs::Decode(const std::string& stored, std::variant<std::string, int>& out) {
  if (stored.size() < 2 || stored[1] != ':') return false;
  if (stored[0] == 's') {
    out = stored.substr(2);
    return true;
  }
  if (stored[0] == 'i') {
    int v = 0;
    const char* b = stored.data() + 2;
    const char* e = stored.data() + stored.size();
    auto [end, ec] = std::from_chars(b, e, v);
    if (ec != std::errc() || end != e || b == e) return false;
    out = v;
    return true;
  }
  return false;
}

// No conversion between types: a key stored with SetInt gives the fallback here, even though
// HasKey reports it.
std::string WebPrefs::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
  return fallback;
}

int WebPrefs::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const auto* i = std::get_if<int>(&it->second)) return *i;
  return fallback;
}

// The prefix records the type for Decode, so the two setters and Decode must agree on it.
void WebPrefs::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  js::PrefsSet(key.c_str(), ("s:" + value).c_str());
}

void WebPrefs::SetInt(const std::string& key, int value) {
  values_[key] = value;
  js::PrefsSet(key.c_str(), ("i:" + std::to_string(value)).c_str());
}

void WebPrefs::DeleteKey(const std::string& key) {
  values_.erase(key);
  js::PrefsRemove(key.c_str());
}

// Changes memory only and does not write back to the page, since the other tab has already altered
// the storage.
void WebPrefs::ChangedElsewhere(const std::string& key, const char* encoded) {
  std::variant<std::string, int> value;
  if (encoded && Decode(encoded, value))
    values_[key] = std::move(value);
  else
    values_.erase(key);  // removed there, or a value this app cannot read
  // Counted for removals and unreadable values too, so that a reader comparing counts notices
  // those as well.
  ++changesElsewhere_;
}

// ---------------------------------------------------------- Resources

std::optional<std::string> WebResources::LoadText(const std::string& path) {
  return js::Adopt(js::ResourceText(path.c_str()));
}

// Repeated loads of a path share one Texture. A failure is not remembered, so the next call asks
// the page again.
TexturePtr WebResources::LoadTexture(const std::string& path) {
  auto it = textures_.find(path);
  if (it != textures_.end()) return it->second;
  int w = 0, h = 0;
  if (!js::TextureSize(path.c_str(), &w, &h)) return nullptr;
  return Remember(path, w, h);
}

// Records path, name and size only; no pixels are read here. "a/b/c.png" gets the name "c.png".
// Callers look in textures_ first, as a second call for a path would replace the shared object.
TexturePtr WebResources::Remember(const std::string& path, int width, int height) {
  auto tex = std::make_shared<Texture>();
  tex->path = path;
  size_t slash = path.rfind('/');
  tex->name = slash == std::string::npos ? path : path.substr(slash + 1);
  tex->width = width;
  tex->height = height;
  textures_[path] = tex;
  return tex;
}

std::vector<TexturePtr> WebResources::LoadAllTextures(const std::string& folder) {
  // Slashes at both ends are dropped, so "/art/" and "art" lead to the same cache keys. An empty
  // folder leaves the names without a prefix.
  std::string base = folder;
  while (!base.empty() && base.back() == '/') base.pop_back();
  while (!base.empty() && base.front() == '/') base.erase(base.begin());
  // One call for the whole folder: names with their sizes.
  const std::string listing = js::Adopt(js::FolderTextures(base.c_str())).value_or("");
  std::vector<TexturePtr> out;
  size_t pos = 0;
  while (pos < listing.size()) {
    size_t nl = listing.find('\n', pos);
    // The last line may come without a newline.
    if (nl == std::string::npos) nl = listing.size();
    const std::string_view line(listing.data() + pos, nl - pos);
    pos = nl + 1;
    // A line holds name, width and height separated by tabs: "red", "64", "32" gives w = 64 and h
    // = 32. Lines with an empty name or fewer than two tabs are skipped, and a size that cannot be
    // read stays 0.
    const size_t t1 = line.find('\t');
    const size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
    if (t1 == 0 || t2 == std::string_view::npos) continue;
    int w = 0, h = 0;
    std::from_chars(line.data() + t1 + 1, line.data() + t2, w);
    std::from_chars(line.data() + t2 + 1, line.data() + line.size(), h);
    const std::string path = base.empty() ? std::string(line.substr(0, t1))
                                          : base + "/" + std::string(line.substr(0, t1));
    auto it = textures_.find(path);
    out.push_back(it != textures_.end() ? it->second : Remember(path, w, h));
  }
  // Makes the order independent of the page's listing. Names compare character by character, so
  // "10" comes before "2".
  std::sort(out.begin(), out.end(),
            [](const TexturePtr& a, const TexturePtr& b) { return a->name < b->name; });
  return out;
}

// ---------------------------------------------------------------- Xml

namespace {

// XML 1.0 does not allow these control characters in a document, so they can mark the parts of the
// tree without any escaping.
constexpr char kOpen = '\x01', kAttr = '\x02', kValue = '\x03', kText = '\x04', kClose = '\x05';

// Relies on the five marks having consecutive values from kOpen to kClose.
bool IsMark(char c) {
  return c >= kOpen && c <= kClose;
}

// Stops at the next mark without consuming it, leaving the caller to judge which mark it is. The
// result points into s and may be empty.
std::string_view Field(std::string_view s, size_t& pos) {
  size_t start = pos;
  while (pos < s.size() && !IsMark(s[pos])) ++pos;
  return s.substr(start, pos - start);
}

// Expects pos on a kOpen and leaves it just past the matching kClose. The sequence kOpen a kAttr
// id kValue 7 kText hi kClose becomes an element "a" with id = "7" and one text child "hi". Each
// nested element is one recursive call sharing the same pos, so attributes and children keep their
// order.
XmlNode DecodeElement(std::string_view s, size_t& pos) {
  if (pos >= s.size() || s[pos] != kOpen) throw XmlError("damaged XML tree from the page");
  ++pos;
  XmlNode node;
  node.name = std::string(Field(s, pos));
  while (pos < s.size()) {
    char mark = s[pos];
    if (mark == kAttr) {
      ++pos;
      std::string name(Field(s, pos));
      if (pos >= s.size() || s[pos] != kValue) throw XmlError("damaged XML tree from the page");
      ++pos;
      node.attributes.emplace_back(std::move(name), std::string(Field(s, pos)));
    } else if (mark == kText) {
      ++pos;
      XmlNode text;
      text.isElement = false;
      text.text = std::string(Field(s, pos));
      node.children.push_back(std::move(text));
    } else if (mark == kOpen) {
      node.children.push_back(DecodeElement(s, pos));
    } else if (mark == kClose) {
      ++pos;
      return node;
    } else {
      // Reached by a kValue without its kAttr, or by plain characters directly after a child's
      // kClose.
      throw XmlError("damaged XML tree from the page");
    }
  }
  // The input ended before this element's kClose.
  throw XmlError("damaged XML tree from the page");
}

}  // namespace

XmlNode WebXml::Decode(std::string_view serialised) {
  size_t pos = 0;
  XmlNode root = DecodeElement(serialised, pos);
  // Exactly one root is accepted; anything after its kClose counts as damage.
  if (pos != serialised.size()) throw XmlError("damaged XML tree from the page");
  return root;
}

XmlNode WebXml::Parse(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) throw XmlError("XML text holds a NUL character");
  std::string copy(text);
  auto tree = js::Adopt(js::XmlParse(copy.c_str(), static_cast<int>(copy.size())));
  // The page's message is fetched only after a failed parse, with a general text as the fallback.
  if (!tree) throw XmlError(js::Adopt(js::XmlError()).value_or("malformed XML"));
  return Decode(*tree);
}

// -------------------------------------------------------------- Audio

void WebAudio::PlayClick() {
  js::AudioClick();
}
void WebAudio::PlayError() {
  js::AudioError();
}

// ---------------------------------------------------------------- Ads

void WebAds::Initialize(const std::string&) {}

// Only the kind reaches the page: 0 here, 1 for an interstitial. The entry is made before
// AdCreate, because Post drops events for handles not in ads_.
AdHandle WebAds::CreateBanner(const std::string&, BannerSize, AdPosition) {
  AdHandle h = next_++;
  ads_[h] = AdEvents{};
  js::AdCreate(h, 0);
  return h;
}

AdHandle WebAds::CreateInterstitial(const std::string&) {
  AdHandle h = next_++;
  ads_[h] = AdEvents{};
  js::AdCreate(h, 1);
  return h;
}

// Replaces the whole set of handlers, so a second subscription does not add to the first.
void WebAds::Subscribe(AdHandle ad, AdEvents events) {
  auto it = ads_.find(ad);
  if (it != ads_.end()) it->second = std::move(events);
}

void WebAds::Load(AdHandle ad, const AdRequest&) {
  if (ads_.count(ad)) js::AdLoad(ad);
}

bool WebAds::IsLoaded(AdHandle ad) const {
  return ads_.count(ad) && js::AdLoaded(ad);
}

void WebAds::Show(AdHandle ad) {
  if (ads_.count(ad)) js::AdShow(ad);
}

// Only queues, so no handler runs inside the page's call. Unknown handles and numbers outside 0 to
// 4 are dropped.
void WebAds::Post(AdHandle ad, int event, std::string message) {
  if (!ads_.count(ad) || event < Loaded || event > Leaving) return;
  pending_.push_back({ad, event, std::move(message)});
}

// Runs until the queue is empty, so an event posted by a handler is delivered in the same call.
// Each event is taken off the queue before its handler runs.
void WebAds::Pump() {
  while (!pending_.empty()) {
    Pending p = std::move(pending_.front());
    pending_.pop_front();
    auto it = ads_.find(p.ad);
    if (it == ads_.end()) continue;
    // Copied first: a handler may create adverts and move the map's nodes.
    AdEvents ev = it->second;
    // Working on the copy also lets a handler call Subscribe for its own advert without destroying
    // the function being run.
    switch (p.event) {
      case Loaded:
        if (ev.onLoaded) ev.onLoaded();
        break;
      case Failed:
        if (ev.onFailedToLoad) ev.onFailedToLoad(p.message);
        break;
      case Opening:
        if (ev.onOpening) ev.onOpening();
        break;
      case Closed:
        if (ev.onClosed) ev.onClosed();
        break;
      case Leaving:
        if (ev.onLeavingApplication) ev.onLeavingApplication();
        break;
    }
  }
}

// ---------------------------------------------------------------- App

void WebApp::SceneLoaded(const std::string& name) {
  ++loads_;
  js::SceneLoaded(name.c_str(), 0);
}

void WebApp::Quit() {
  quit_ = true;
  js::Quit();
}

void WebApp::Restart() {
  js::Restart();
}

void WebApp::SetPlatformTexts(const std::map<std::string, std::string>& texts) {
  std::string json = "{";
  for (const auto& [key, text] : texts) {
    // The size stays 1 until the first pair is written, so no comma follows the brace. An empty
    // map gives "{}".
    if (json.size() > 1) json += ',';
    AppendJsonString(json, key);
    json += ':';
    AppendJsonString(json, text);
  }
  json += '}';
  js::PlatformTexts(json.c_str());
}

// ------------------------------------------------------ Short solver

void WebShortSolutions::Prepare() {
  js::ShortSolverPrepare();
}

int WebShortSolutions::Request(const ShortSolutionRequest& request) {
  // Both kinds of request draw from this counter, so their answers can share one map without
  // clashing.
  const int id = next_++;
  js::ShortSolverRequest(id, request.facelets.data(), request.maxLength, request.budgetMs,
                         request.timeLimitMs);
  return id;
}

// Only the low 53 bits of a seed are sent, so 2^53 + 5 arrives as 5. The masked value is never
// negative, which leaves -1 free to mean no seed.
int WebShortSolutions::RequestScramble(std::optional<uint64_t> seed) {
  const int id = next_++;
  // Seeds go to the page as a double: whole numbers below 2^53 exactly.
  js::ShortSolverScramble(id, seed ? static_cast<double>(*seed & ((1ull << 53) - 1)) : -1.0);
  return id;
}

// Hands out an answer once. Nothing is returned alike for one still on its way, one already taken
// and one dropped by Post.
std::optional<ShortSolutionAnswer> WebShortSolutions::Take(int id) {
  const auto it = answers_.find(id);
  if (it == answers_.end()) return std::nullopt;
  ShortSolutionAnswer answer = std::move(it->second);
  answers_.erase(it);
  return answer;
}

// The map is ordered by id, so the oldest is the lowest id, whatever the order of arrival. With
// answers 1 to 8 waiting, the arrival of 9 removes 1.
void WebShortSolutions::Post(int id, ShortSolutionAnswer answer) {
  if (id <= 0 || id >= next_) return;  // no request of ours
  answers_[id] = std::move(answer);
  // Answers nobody took (a screen left before its answer came) go, oldest first.
  while (answers_.size() > kKept) answers_.erase(answers_.begin());
}

// ----------------------------------------------------------- services

void WebServices::Install() {
  // Services() receives plain pointers to members, so this object must outlive every use of them.
  ServiceSet& s = Services();
  s.log = &log;
  s.prefs = &prefs;
  s.resources = &resources;
  s.xml = &xml;
  s.audio = &audio;
  s.ads = &ads;
  s.app = &app;
  s.camera = &camera;
  s.photos = &photos;
  s.links = &links;
  s.downloads = &downloads;
  s.shortSolutions = &shortSolutions;
}

// Built on the first call, which also runs the WebPrefs constructor; the page must be able to
// supply the stored preferences by then.
WebServices& Web() {
  static WebServices services;
  return services;
}

}  // namespace engine::web
