/*
 * Asks a solver service for a short solution and shows either its moves or a notice. Request puts
 * the cube in the player and posts the request; Update then polls Take each frame while the state
 * is kWorking. An answer is replayed on the cube before it is shown, and anything else ends in
 * ShowNone. `state_` decides which of these steps run, and `builds_` ties the result to one build
 * of the shared model.
 */
#include "solution/short_view.h"

#include <optional>

#include "app/data.h"
#include "app/text_keys.h"
#include "cube/notation.h"
#include "cube/turns.h"
#include "cube3d/cube_player.h"
#include "cube3d/player_track.h"

namespace {

// The leading space belongs to the marker, so adding it to a role and erasing it again restores
// the role exactly.
constexpr std::string_view kCurrent = " current";

// Every face shows the colour of its centre: the cube is solved as held.
bool SolvedAsHeld(const Grid& grid) {
  // Cell 4 of the nine is the centre. Comparing with it, not with a fixed colour, accepts a solved
  // cube in whichever way it is held.
  for (const auto& face : grid)
    for (int32_t cell : face)
      if (cell != face[4]) return false;
  return true;
}

// The pose of a cube held the app's way: its Top face up, its Front face
// towards the user.
player::HeldPose AppPose(const Grid& grid) {
  return {grid[TOP][4], grid[FRONT][4]};
}

void SetMarked(engine::GameObject* o, bool marked) {
  if (!o) return;
  std::string role = o->role();
  // Erasing first keeps the marker from piling up when a slot is marked twice, and SetRole is
  // called only if the role really changed.
  if (const size_t at = role.find(kCurrent); at != std::string::npos)
    role.erase(at, kCurrent.size());
  if (marked) role += kCurrent;
  if (role != o->role()) o->SetRole(role);
}

}  // namespace

const Lang& ShortSolutionView::lang() const {
  return data_ ? data_->lang : ownLang_;
}

std::string ShortSolutionView::Text(std::string_view key) const {
  return lang().getString(std::string(key));
}

void ShortSolutionView::Start() {
  // The scene's views may have called Request already; asking again here would throw that request
  // away.
  if (state_ == State::kNotAsked) Request();
}

void ShortSolutionView::Request() {
  engine::GameObject* global = engine::Find(kGlobalName);
  data_ = global ? global->GetComponent<Data>() : nullptr;
  if (!data_) ownLang_ = LoadStoredLanguage();
  if (!model) model = std::make_shared<solution::SolutionModel>();
  std::optional<Grid> captured;
  if (data_) captured = data_->originalCube;
  // Ensure builds only if no view has built yet, so whichever view comes first pays for it. The
  // build number is noted right after, for Update to compare.
  model->Ensure(captured);
  builds_ = model->builds();
  moves_.clear();
  request_ = 0;
  if (!model->ready()) {
    // The steps view says why there is nothing to show; so does this one.
    state_ = State::kNone;
    ShowNotice(model->status() == solution::SolutionModel::Status::Missing
                   ? text_keys::kSolutionMissing
                   : text_keys::kSolutionUnreadable,
               false);
    return;
  }

  // The cube as the solution screen shows it, held the app's way.
  cube_ = model->start;
  if (player) {
    // The callback looks the text up at call time, so it captures this view, which must outlive
    // the player's use of it.
    player->text = [this](std::string_view key) { return Text(key); };
    player::Track start;
    start.start = cube_;
    start.pose = AppPose(cube_);
    player->Load(std::move(start));
  }
  if (orientationText) {
    // The holding instructions are given only for yellow up and green in front; with other centres
    // the text is cleared.
    const bool standard = cube_[TOP][4] == YELLOW && cube_[FRONT][4] == GREEN;
    const std::string front(notation::kFaceNames[FRONT]);
    orientationText->SetText(!standard ? std::string()
                             : data_   ? data_->GetOrientationInstructions(front)
                                       : Text(text_keys::kOrientationTop) +
                                           Text(text_keys::OrientationKey(front)));
  }

  engine::ShortSolutionService* service = engine::Services().shortSolutions;
  if (!service) {
    engine::LogLine("No short solution: there is no short solver");
    ShowNone(text_keys::kShortUnavailable, false);
    return;
  }
  engine::ShortSolutionRequest request;
  // Flattens the grid face by face, nine cells each: index 22 reads face 2, cell 4, which is that
  // face's centre.
  for (size_t i = 0; i < request.facelets.size(); ++i) request.facelets[i] = cube_[i / 9][i % 9];
  request.maxLength = kMaxLength;
  request.budgetMs = kBudgetMs;
  request.timeLimitMs = kTimeLimitMs;
  // Overwriting the number means Take asks only about the newest request from here on.
  request_ = service->Request(request);
  state_ = State::kWorking;
  ShowNotice(text_keys::kShortWorking, false);
}

// Take may switch the state to kSolution, and the marker is then placed in the same frame because
// the state is tested again afterwards.
void ShortSolutionView::Update() {
  // The plan was built anew (on another cube, perhaps): ask again.
  if (model && model->builds() != builds_) Request();
  if (state_ == State::kWorking) Take();
  if (state_ == State::kSolution && player) Mark(player->currentMove());
}

void ShortSolutionView::Take() {
  engine::ShortSolutionService* service = engine::Services().shortSolutions;
  if (!service) return;
  const std::optional<engine::ShortSolutionAnswer> answer = service->Take(request_);
  // No answer yet: the state stays kWorking, so the next frame asks again.
  if (!answer) return;
  using Kind = engine::ShortSolutionAnswer::Kind;
  if (answer->kind == Kind::kSolution) {
    ShowSolution(answer->moves);
    return;
  }
  engine::LogLine("No short solution: " + answer->reason);
  // A service that stopped answering gets its own text. Both unavailable cases offer another try,
  // while a search that found nothing offers one only if it ran out of time.
  if (answer->kind == Kind::kUnavailable)
    ShowNone(answer->reason == engine::kSolverStoppedAnswering ? text_keys::kShortStopped
                                                                : text_keys::kShortUnavailable,
             true);
  else
    ShowNone(text_keys::kShortNotFound, answer->reason == "timeLimit");
}

void ShortSolutionView::ShowSolution(const std::string& notation) {
  // A notation that can't be read gives no track, and is then handled like an answer that fails
  // the replay below.
  std::optional<player::Track> track = player::TrackOfNotation(cube_, AppPose(cube_), notation);
  bool solves = track.has_value();
  if (track) {
    // Replays the moves on a copy, because `cube_` must stay the starting cube for later tracks.
    Grid end = cube_;
    for (const player::TrackMove& m : track->moves) turns::Turn(end, m);
    solves = SolvedAsHeld(end);
  }
  if (!solves) {
    engine::LogLine("No short solution: the answer does not solve the cube");
    ShowNone(text_keys::kShortNotFound, true);
    return;
  }
  state_ = State::kSolution;
  moves_ = notation;
  const int n = static_cast<int>(track->moves.size());
  if (countText)
    countText->SetText(n == 0 ? Text(text_keys::kAlreadySolved)
                              : Lang::ReplaceAll(Text(text_keys::kPlayerSolvedMoves), "{moves}",
                                                 std::to_string(n)));
  if (moveRow) {
    // The solver is asked for no more moves than the row holds.
    for (int k = 0; k < moveRow->childCount(); ++k) {
      // With 19 moves and 21 slots, slots 0 to 18 are shown and 19 and 20 hidden. Old marks are
      // cleared from all of them.
      engine::GameObject* slot = moveRow->child(k);
      const bool used = k < n;
      slot->SetActive(used);
      SetMarked(slot, false);
      if (used) engine::SetTextIn(slot, track->moves[static_cast<size_t>(k)].label);
    }
    moveRow->SetActive(true);
  }
  shownMoves_ = n;
  // -2 matches no slot and not even "none" (-1), so the next Mark always goes through the row.
  marked_ = -2;
  if (notice) notice->SetActive(false);
  for (engine::GameObject* o : shownWithSolution)
    if (o) o->SetActive(true);
  // Comes last because it moves the track away; the count and the labels above are read from it
  // first.
  if (player) player->Load(std::move(*track));
}

void ShortSolutionView::ShowNone(std::string_view key, bool offerAgain) {
  state_ = State::kNone;
  moves_.clear();
  ShowNotice(key, offerAgain);
}

// Resets whatever ShowSolution displayed, so the two can follow each other in either order.
void ShortSolutionView::ShowNotice(std::string_view key, bool offerAgain) {
  shownMoves_ = 0;
  marked_ = -2;
  if (countText) countText->SetText("");
  if (moveRow) moveRow->SetActive(false);
  for (engine::GameObject* o : shownWithSolution)
    if (o) o->SetActive(false);
  if (notice) {
    notice->SetActive(true);
    // The role says which notice it is, for the page's style.
    std::string role = notice->role();
    constexpr std::string_view kWorking = " working";
    if (const size_t at = role.find(kWorking); at != std::string::npos)
      role.erase(at, kWorking.size());
    if (key == text_keys::kShortWorking) role += kWorking;
    if (role != notice->role()) notice->SetRole(role);
  }
  if (noticeText) noticeText->SetText(Text(key));
  if (tryAgainButton) tryAgainButton->SetActive(offerAgain);
}

void ShortSolutionView::Mark(int move) {
  // A player standing past the last shown move has no slot to mark, so the marker is taken off.
  if (move >= shownMoves_) move = -1;
  if (move == marked_ || !moveRow) return;
  for (int k = 0; k < moveRow->childCount(); ++k) SetMarked(moveRow->child(k), k == move);
  marked_ = move;
}

void ShortSolutionView::TryAgain() {
  engine::Spawn(Click);
  Request();
}

void ShortSolutionView::JumpToMove(int move) {
  engine::Spawn(Click);
  // Seeking needs a shown solution, and the position after the last move is refused because no
  // slot stands for it.
  if (!player || state_ != State::kSolution || move < 0 || move >= player->moves()) return;
  player->Seek(move);
}
