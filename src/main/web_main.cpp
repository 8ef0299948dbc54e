// Entry point of the browser app: installs the browser services, registers
// every scene, loads the home scene (the main menu) and runs the engine from
// requestAnimationFrame. The page (web/js/engine.js) calls the cube_web_*
// functions below for input, button presses, adverts and automation.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <optional>
#include <string>
#include <vector>

#include "cube3d/cube_player.h"
#include "cube3d/shown_facelets.h"
#include "learn/course_screen.h"
#include "learn/hints.h"
#include "learn/practice_screen.h"
#include "platform/engine.h"
#include "platform/text_encoding.h"
#include "platform/web/input_queue.h"
#include "platform/web/js_host.h"
#include "platform/web/presenter.h"
#include "platform/web/render_check.h"
#include "platform/web/renderer.h"
#include "platform/web/web_services.h"
#include "scenes/all_scenes.h"
#include "solution/steps_screen.h"
#include "timer/timer_screen.h"

EM_JS(void, cube_js_frame_done, (double workMs), { CubeHost.frameDone(workMs); });

EM_JS(int, cube_js_wants_render_check, (),
      { return new URLSearchParams(location.search).has("render-check") ? 1 : 0; });

namespace {

using namespace engine;

struct WebAppState {
  World world;
  web::Presenter presenter;
  web::Renderer renderer;
  web::InputQueue input;
  // Presses and typing, in the order the page sent them.
  struct UiEvent {
    enum class Kind { kClick, kType, kTypeTooLong, kSubmit } kind;
    int id;
    std::string text;
    size_t bytes = 0;  // kTypeTooLong: the size of the text not handed over
  };
  std::vector<UiEvent> uiEvents;
  std::vector<std::pair<int, float>> slides;  // element, value
  double lastMs = -1.0;
  std::string lastScene;
  bool running = true;
};

WebAppState* app = nullptr;

EM_BOOL Frame(double nowMs, void*) {
  if (!app || !app->running) return EM_FALSE;
  double dt = app->lastMs < 0.0 ? 1.0 / 60.0 : (nowMs - app->lastMs) / 1000.0;
  app->lastMs = nowMs;
  if (dt < 0.0) dt = 0.0;
  const double started = emscripten_get_now();
  try {
    // Before anything changes the page (web::js::CanvasMeasureBeforeFrame).
    web::js::CanvasMeasureBeforeFrame();
    web::Web().ads.Pump();
    // Button presses, typing and slider moves arrive between frames, before
    // the frame runs.
    std::vector<WebAppState::UiEvent> events;
    events.swap(app->uiEvents);
    for (const WebAppState::UiEvent& e : events) {
      GameObject* o = app->presenter.Object(e.id);
      if (!o) continue;
      using Kind = WebAppState::UiEvent::Kind;
      if (e.kind == Kind::kClick) {
        if (auto* b = o->GetComponent<Button>()) b->Press();
      } else if (auto* field = o->GetComponent<InputField>()) {
        if (e.kind == Kind::kType)
          field->Type(e.text);
        else if (e.kind == Kind::kTypeTooLong)
          field->TypeTooLong(e.bytes);
        else
          field->Submit();
      }
    }
    std::vector<std::pair<int, float>> slides;
    slides.swap(app->slides);
    for (const auto& [id, value] : slides)
      if (GameObject* o = app->presenter.Object(id))
        if (auto* s = o->GetComponent<Slider>()) s->SlideTo(value);
    app->input.Deliver(app->world.input());
    const int loads = web::Web().app.ScenesLoaded();
    // The clock of the events' times, read after they came.
    app->world.SetClock(emscripten_get_now() / 1000.0);
    app->world.Step(static_cast<float>(dt));
    app->world.input().Clear();
    // A screen that opened in this step starts in the next one: run that
    // one now, with no time passing, so that the first frame the page
    // paints of a new screen shows it complete (its pictures and texts set
    // by its start), and the page's elements are made once.
    if (web::Web().app.ScenesLoaded() != loads) app->world.Step(0.0f);
    app->presenter.Sync(app->world);
    app->renderer.Draw(app->world);
  } catch (const std::exception& e) {
    LogLine(std::string("Frame failed: ") + e.what());
  }
  cube_js_frame_done(emscripten_get_now() - started);
  if (web::Web().app.QuitRequested()) app->running = false;
  return app->running ? EM_TRUE : EM_FALSE;
}

// A compact, stable text form of an XML tree for the conformance test: the
// same JSON shape as tests/xml_cases/cases.json.
void JsonTree(std::string& out, const XmlNode& n) {
  if (!n.isElement) {
    out += "{\"text\":";
    engine::AppendJsonString(out, n.text);
    out += '}';
    return;
  }
  out += "{\"name\":";
  engine::AppendJsonString(out, n.name);
  out += ",\"attributes\":[";
  for (size_t i = 0; i < n.attributes.size(); ++i) {
    if (i) out += ',';
    out += '[';
    engine::AppendJsonString(out, n.attributes[i].first);
    out += ',';
    engine::AppendJsonString(out, n.attributes[i].second);
    out += ']';
  }
  out += "],\"children\":[";
  for (size_t i = 0; i < n.children.size(); ++i) {
    if (i) out += ',';
    JsonTree(out, n.children[i]);
  }
  out += "]}";
}

}  // namespace

extern "C" {

// x, y: pixels of the 3D canvas's buffer from its bottom left (the 3D
// canvas covers the screen's 3D view: these are the engine's screen pixels).
// ms: when it happened (the event's timeStamp, performance.now()'s clock).
EMSCRIPTEN_KEEPALIVE void cube_web_touch(int id, int phase, float x, float y, double ms) {
  if (app) app->input.Pointer(id, phase, x, y, ms);
}

// code: a Key of the engine by its number (web/js/protocol.js), going down
// (1) or up (0) at ms (as for touches); modifiers: 1 Shift, 2 Control (or
// Command) held as it went down.
EMSCRIPTEN_KEEPALIVE void cube_web_key(int code, int down, double ms, int modifiers) {
  if (app) app->input.KeyCode(code, down != 0, ms, modifiers);
}

EMSCRIPTEN_KEEPALIVE void cube_web_click(int id) {
  if (app) app->uiEvents.push_back({WebAppState::UiEvent::Kind::kClick, id, {}, 0});
}

// The user changed the text of a text field to `text`, or pressed Enter in it.
EMSCRIPTEN_KEEPALIVE void cube_web_input_text(int id, const char* text) {
  if (app) app->uiEvents.push_back({WebAppState::UiEvent::Kind::kType, id, text ? text : "", 0});
}

// The user typed a text of `bytes` bytes into a field, too long to hand over.
EMSCRIPTEN_KEEPALIVE void cube_web_input_too_long(int id, double bytes) {
  if (app)
    app->uiEvents.push_back(
        {WebAppState::UiEvent::Kind::kTypeTooLong, id, {}, static_cast<size_t>(bytes)});
}

EMSCRIPTEN_KEEPALIVE void cube_web_input_submit(int id) {
  if (app) app->uiEvents.push_back({WebAppState::UiEvent::Kind::kSubmit, id, {}, 0});
}

// The user moved a slider; it takes the value before the next frame.
EMSCRIPTEN_KEEPALIVE void cube_web_slide(int id, float value) {
  if (app) app->slides.emplace_back(id, value);
}

// The system asks for reduced motion (1) or not (0).
EMSCRIPTEN_KEEPALIVE void cube_web_reduced_motion(int on) {
  if (app) app->world.SetReducedMotion(on != 0);
}

// The phone's back gesture, answered by the screen shown (World::Back): 1
// when the app took it, 0 when the page should let the browser go back.
EMSCRIPTEN_KEEPALIVE int cube_web_back() {
  return app && app->world.Back() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void cube_web_open_scene(const char* name) {
  if (app && name && *name) app->world.LoadScene(name);
}

EMSCRIPTEN_KEEPALIVE void cube_web_ad_event(int handle, int event, const char* message) {
  web::Web().ads.Post(handle, event, message ? message : "");
}

// The page's short solver answered request `id`: kind is a
// ShortSolutionAnswer::Kind by its number (web/js/protocol.js), a solution
// (moves, length), a refusal or the solver unavailable (reason says why); ms
// the solver's time. Taken by the screen that asked, on its next frame.
EMSCRIPTEN_KEEPALIVE void cube_web_short_answer(int id, int kind, int length, const char* moves,
                                                const char* reason, double ms) {
  using Kind = ShortSolutionAnswer::Kind;
  ShortSolutionAnswer answer;
  answer.kind = kind == static_cast<int>(Kind::kSolution)   ? Kind::kSolution
                : kind == static_cast<int>(Kind::kRefused)  ? Kind::kRefused
                : kind == static_cast<int>(Kind::kScramble) ? Kind::kScramble
                                                            : Kind::kUnavailable;
  answer.moves = moves ? moves : "";
  answer.length = length;
  answer.reason = reason ? reason : "";
  answer.ms = ms;
  web::Web().shortSolutions.Post(id, std::move(answer));
}

// Screen rectangle of a 3D object in CSS pixels from the 3D canvas's top left:
// x, y, width, height; null when there is no such 3D object in view.
EMSCRIPTEN_KEEPALIVE float* cube_web_rect(const char* name) {
  static float out[4];
  if (!app || !name) return nullptr;
  GameObject* o = app->world.Find(name);
  if (!o) return nullptr;
  auto r = web::Renderer::ScreenRect(app->world, *o);
  if (!r) return nullptr;
  const web::Renderer::Canvas& c = app->renderer.canvas();
  const float k = static_cast<float>(c.ratio);
  out[0] = r->x / k;
  out[1] = (static_cast<float>(c.height) - (r->y + r->w)) / k;
  out[2] = r->z / k;
  out[3] = r->w / k;
  return out;
}

// The 54 colour letters the 3D cube on screen shows, in the pose shown
// (cube3d/shown_facelets.h); null when no cube is shown.
EMSCRIPTEN_KEEPALIVE const char* cube_web_facelets() {
  static std::string out;
  if (!app) return nullptr;
  const std::optional<std::string> shown = cube_model::ShownFacelets(app->world);
  if (!shown) return nullptr;
  out = *shown;
  return out.c_str();
}

// The solution screen's player as JSON: {"step", "move", "moves",
// "playing", "set", "turning"}; null while no step view with a solution is
// shown.
EMSCRIPTEN_KEEPALIVE const char* cube_web_player() {
  static std::string out;
  if (!app) return nullptr;
  const InstructiveSteps* steps = app->world.FindObjectOfType<InstructiveSteps>();
  if (!steps || steps->state() != InstructiveSteps::State::Solution) return nullptr;
  const InstructiveSteps::PlayerState now = steps->PlayerNow();
  const bool turning = steps->player && steps->player->turning();
  out = "{\"step\":" + std::to_string(now.step) + ",\"move\":" + std::to_string(now.move) +
        ",\"moves\":" + std::to_string(now.moves) +
        ",\"playing\":" + (now.playing ? "true" : "false") +
        ",\"set\":" + std::to_string(steps->currentStep) +
        ",\"turning\":" + (turning ? "true" : "false") + "}";
  return out.c_str();
}

// The timer screen as JSON: {"state", "scramble", "inspection",
// "elapsedMs", "times": [{"ms", "penalty", "scramble", "date"}]} (penalty
// "", "+2" or "DNF"; date ms since 1970 UTC); null where no timer is shown.
EMSCRIPTEN_KEEPALIVE const char* cube_web_timer() {
  static std::string out;
  if (!app) return nullptr;
  const timer::TimerScreen* t = app->world.FindObjectOfType<timer::TimerScreen>();
  if (!t) return nullptr;
  out = "{\"state\":";
  engine::AppendJsonString(out, t->StateName());
  out += ",\"scramble\":";
  engine::AppendJsonString(out, t->scramble());
  out += std::string(",\"inspection\":") + (t->stopwatch().inspection() ? "true" : "false");
  out += ",\"elapsedMs\":" + std::to_string(static_cast<long long>(t->ElapsedSeconds() * 1000));
  out += ",\"times\":[";
  bool first = true;
  for (const timer::Solve& s : t->solves()) {
    if (!first) out += ',';
    first = false;
    out += "{\"ms\":" + std::to_string(s.ms) + ",\"penalty\":";
    engine::AppendJsonString(out, timer::PenaltyMark(s.penalty));
    out += ",\"scramble\":";
    engine::AppendJsonString(out, s.scramble);
    out += ",\"date\":" + std::to_string(s.date) + "}";
  }
  out += "]}";
  return out.c_str();
}

// The course's practice as JSON: {"lesson", "caseDone",
// "earlierStagesWhole", "moves", "hintsUsed", "mastered", "hintLevel",
// "hintPlaying", "turning", "method"} (lesson 0: a whole solve; method: the
// method's moves from the cube as it is to the stage done, tokens in the
// cube's own frame, for tests that solve a case); null outside practice.
EMSCRIPTEN_KEEPALIVE const char* cube_web_practice() {
  static std::string out;
  if (!app) return nullptr;
  const PracticeScreen* practice = app->world.FindObjectOfType<PracticeScreen>();
  if (!practice || !practice->active()) return nullptr;
  const learn::PracticeSession& s = practice->session();
  const bool mastered =
      practice->course && !s.wholeSolve() && practice->course->progress().Of(s.lesson()).mastered;
  const auto flag = [](bool b) { return b ? "true" : "false"; };
  out = "{\"lesson\":" + std::to_string(s.lesson()) + ",\"caseDone\":" + flag(s.caseDone()) +
        ",\"earlierStagesWhole\":" + flag(s.earlierStagesWhole()) +
        ",\"moves\":" + std::to_string(s.moves()) +
        ",\"hintsUsed\":" + std::to_string(s.hintsUsed()) + ",\"mastered\":" + flag(mastered) +
        ",\"hintLevel\":" + std::to_string(s.hintLevel()) +
        ",\"hintPlaying\":" + flag(practice->hintPlaying()) + ",\"turning\":" + flag(practice->turning()) +
        ",\"method\":\"";
  const int stage = s.stage();
  if (stage != 0 && !s.caseDone())
    for (const notation::Move& turn : learn::HintFor(stage, s.cube()).turns) {
      if (out.back() != '"') out += ' ';
      out += notation::TokenOf(turn);
    }
  out += "\"}";
  return out.c_str();
}

EMSCRIPTEN_KEEPALIVE void cube_web_stop() {
  if (app) app->running = false;
}

// Parses with the browser's Xml service and returns the tree as JSON, or
// {"error": message}. Used by the browser conformance test.
EMSCRIPTEN_KEEPALIVE const char* cube_web_xml_json(const char* text) {
  static std::string out;
  out.clear();
  try {
    XmlNode root = web::Web().xml.Parse(text ? text : "");
    JsonTree(out, root);
  } catch (const XmlError& e) {
    out = "{\"error\":";
    engine::AppendJsonString(out, e.what());
    out += '}';
  }
  return out.c_str();
}

}  // extern "C"

int main() {
  web::Web().Install();
  app = new WebAppState();
  RegisterAllScenes(app->world);
  app->renderer.Init("#scene3d");
  app->world.RegisterScene(web::kRenderCheckScene, web::BuildRenderCheck);
  try {
    app->world.LoadSceneNow(cube_js_wants_render_check() ? std::string(web::kRenderCheckScene)
                                                         : app->world.scenes().home());
  } catch (const std::exception& e) {
    LogLine(std::string("The first screen failed to load: ") + e.what());
  }
  app->presenter.Sync(app->world);
  app->renderer.Draw(app->world);
  emscripten_request_animation_frame_loop(Frame, nullptr);
  return 0;
}
