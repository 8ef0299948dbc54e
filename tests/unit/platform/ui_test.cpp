// Widgets, sprites, rich text and the UI change counter.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless_driver.h"

namespace {

using engine::RichTextRun;

// Table-driven: each input is parsed and its runs compared one by one. The checks after the loop
// cover the neighbouring helpers, which strip tags, escape text and look colours up.
TEST(RichTextTest, ColourTagsBecomeRunsAndEverythingElseStaysText) {
  struct Case {
    const char* in;
    std::vector<RichTextRun> runs;
  };
  // An inner closing tag goes back to the enclosing colour, so "c" after the nested green is red
  // again, and nesting the same colour gives one run, not two. A closing tag with nothing open, an
  // unknown tag and an empty colour name stay as text. An unclosed tag colours the rest of the
  // string, and empty input gives no runs at all.
  const Case cases[] = {
      {"plain", {{"plain", ""}}},
      {"Hold <color=green>Green</color> side", {{"Hold ", ""}, {"Green", "green"}, {" side", ""}}},
      {"<color=white><color=white>Blanco</color></color>", {{"Blanco", "white"}}},
      {"<color=red>a<color=#00ff00>b</color>c</color>",
       {{"a", "red"}, {"b", "#00ff00"}, {"c", "red"}}},
      {"1 < 2 </color> <b>x</b>", {{"1 < 2 </color> <b>x</b>", ""}}},
      {"<color=>x", {{"<color=>x", ""}}},
      {"<color=blue>open", {{"open", "blue"}}},
      {"", {}},
  };
  for (const auto& c : cases) {
    auto runs = engine::ParseRichText(c.in);
    // Must stop the test on a mismatch: the loop below indexes both lists by the parsed count and
    // would read past the end of the shorter one.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.in;
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text) << c.in;
      EXPECT_EQ(runs[i].color, c.runs[i].color) << c.in;
    }
  }
  EXPECT_EQ(engine::PlainText("a <color=red>b</color>\nc"), "a b\nc");
  // Text from outside shows as itself, tags and all.
  const std::string outside = "<color=red>x</color>.jpg";
  const auto literal = engine::ParseRichText(engine::LiteralText(outside));
  ASSERT_EQ(literal.size(), 1u);
  EXPECT_EQ(literal[0].color, "");
  std::string shown = literal[0].text;
  // The three bytes are the UTF-8 form of U+2060, the zero-width word joiner. They are stripped
  // wherever they stand, so the check holds the visible text to the original without fixing where
  // the joiners go.
  for (size_t at; (at = shown.find("\xE2\x81\xA0")) != std::string::npos;) shown.erase(at, 3);
  EXPECT_EQ(shown, outside);
  EXPECT_EQ(engine::NamedColor("red").value(), engine::Color(1, 0, 0, 1));
  // With eight hex digits the last pair is the alpha: 0x80 is 128, so about 0.502.
  EXPECT_NEAR(engine::NamedColor("#0080FF80")->a, 128.0f / 255.0f, 1e-6f);
  EXPECT_FALSE(engine::NamedColor("#12"));
  EXPECT_FALSE(engine::NamedColor("chartreuse-ish"));
}

TEST(WidgetTest, SliderClampsSpritesCoverTheTextureAndChangesBumpTheRevision) {
  engine::HeadlessDriver d;
  engine::GameObject* o = d.world().CreateObject("Bar");
  auto* slider = o->AddComponent<engine::Slider>(0.0f, 16.0f, 0.5f);
  // 20 lies above the maximum of 16 and is held there. Widening the range to 32 then leaves the
  // value at 16, and 16 / 32 gives the 0.5 checked below.
  slider->SetValue(20.0f);
  EXPECT_FLOAT_EQ(slider->value(), 16.0f);
  slider->SetRange(0.0f, 32.0f);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);

  auto* text = o->AddComponent<engine::Text>("a");
  auto* image = o->AddComponent<engine::Image>();
  // Taken after the components are added, so that adding them cannot be mistaken for a bump from
  // SetText.
  const uint64_t rev = d.world().uiRevision();
  text->SetText("a");  // unchanged: no bump
  EXPECT_EQ(d.world().uiRevision(), rev);
  text->SetText("b");
  EXPECT_GT(d.world().uiRevision(), rev);

  EXPECT_EQ(engine::MakeSprite(nullptr), nullptr);
  auto sprite = engine::MakeSprite(engine::MakeTexture("t", 40, 20));
  EXPECT_EQ(sprite->rect, engine::Vec4(0, 0, 40, 20));
  EXPECT_EQ(sprite->pivot, engine::Vec2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 100.0f);
  image->SetSprite(sprite);
  EXPECT_EQ(d.SpriteOf("Bar"), sprite);
  image->SetSprite(nullptr);
  EXPECT_EQ(d.SpriteOf("Bar"), nullptr);
}

TEST(WidgetTest, AUserMovesAnInteractableShownSliderInWholeSteps) {
  engine::HeadlessDriver d;
  engine::GameObject* o = d.world().CreateObject("Scrubber");
  auto* slider = o->AddComponent<engine::Slider>(0.0f, 8.0f, 0.0f);
  std::vector<float> told;
  slider->onValueChanged = [&told](float v) { told.push_back(v); };
  EXPECT_FALSE(d.Slide("Scrubber", 3.0f));  // display only
  slider->interactable = true;
  slider->step = 1.0f;
  struct Case {
    float to;
    float value;
  };
  // With a step of 1, 4.6 goes to 5 and 2.4 to 2, while 20 and -1 end at the range's limits, 8 and
  // 0. Each expected value differs from the one before it, so the last value told must come from
  // this slide.
  for (const Case& c : {Case{3.0f, 3.0f}, Case{4.6f, 5.0f}, Case{2.4f, 2.0f}, Case{20.0f, 8.0f},
                        Case{-1.0f, 0.0f}}) {
    ASSERT_TRUE(d.Slide("Scrubber", c.to)) << c.to;
    EXPECT_FLOAT_EQ(slider->value(), c.value) << c.to;
    EXPECT_FLOAT_EQ(told.back(), c.value) << c.to;
  }
  // A step of zero turns rounding off, so 2.25 is kept as it is.
  slider->step = 0.0f;
  ASSERT_TRUE(d.Slide("Scrubber", 2.25f));
  EXPECT_FLOAT_EQ(slider->value(), 2.25f);
  o->SetActive(false);
  EXPECT_FALSE(slider->SlideTo(1.0f));
  // Five slides from the table and the one to 2.25. The two refused slides, before interactable
  // was set and after the object was hidden, told nothing.
  EXPECT_EQ(told.size(), 6u);
}

TEST(WidgetTest, RendererMaterialsAreOwnCopies) {
  engine::HeadlessDriver d;
  engine::Material red{"Red", engine::kWhite, engine::MakeTexture("red")};
  auto* a = d.world().CreateObject("A")->AddComponent<engine::MeshRenderer>(engine::Mesh::Sticker);
  auto* b = d.world().CreateObject("B")->AddComponent<engine::MeshRenderer>(engine::Mesh::Sticker);
  a->SetMaterial(red);
  b->SetMaterial(red);
  // Writes through one renderer's material; neither the other renderer nor the material both were
  // set from may change.
  a->material().color = engine::Color(0.5f, 0.5f, 0.5f, 0.75f);
  EXPECT_EQ(b->material().color, engine::kWhite);
  EXPECT_EQ(red.color, engine::kWhite);
  EXPECT_EQ(d.MaterialOf("A").mainTexture, d.MaterialOf("B").mainTexture);  // shared texture
  EXPECT_EQ(d.world().Listed<engine::MeshRenderer>().size(), 2u);
}

}  // namespace

namespace {

TEST(WidgetTest, BuilderHelpersMakeLabelledWidgetsWithRoles) {
  engine::HeadlessDriver d;
  int done = 0;
  d.RegisterScene("S", [&done](engine::World&) {
    engine::GameObject* screen = engine::MakePanel(nullptr, "Canvas", "screen");
    engine::MakeText(screen, "instruction_text", "Hi");
    engine::MakeButton(screen, "btn_Done", "txt_Done", "Done", "button primary",
                       [&done] { ++done; });
    engine::MakeImage(screen, "Pic");
    engine::MakeSlider(screen, "ProgressBar", 0, 16, 3);
    screen->AddChild("Plain");
  });
  d.LoadScene("S");
  // Asked for by the button's name, though the label was given a name of its own, txt_Done.
  EXPECT_EQ(d.TextOf("btn_Done"), "Done");
  EXPECT_EQ(d.Object("btn_Done").role(), "button primary");
  EXPECT_TRUE(d.PressButton("btn_Done"));
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(d.SliderValue("ProgressBar"), 3.0f);
  EXPECT_EQ(d.SpriteOf("Pic"), nullptr);
  EXPECT_TRUE(engine::IsUiObject(d.Object("Pic")));
  EXPECT_FALSE(engine::IsUiObject(d.Object("Plain")));
  // The instruction and the button's label. Hiding the button takes its label out of the default
  // search, and passing true brings inactive objects back in.
  EXPECT_EQ(d.Object("Canvas").GetComponentsInChildren<engine::Text>().size(), 2u);
  d.Object("btn_Done").SetActive(false);
  EXPECT_EQ(d.Object("Canvas").GetComponentsInChildren<engine::Text>().size(), 1u);
  EXPECT_EQ(d.Object("Canvas").GetComponentsInChildren<engine::Text>(true).size(), 2u);
}

TEST(WidgetTest, InputFieldsTakeTypedTextAndShowTextTheAppSets) {
  engine::HeadlessDriver d;
  int changed = 0, submitted = 0;
  engine::InputField* field = nullptr;
  d.RegisterScene("S", [&](engine::World&) {
    engine::GameObject* screen = engine::MakePanel(nullptr, "Canvas", "screen");
    field =
        engine::MakeInputField(screen, "Field", "R U R' U'")->GetComponent<engine::InputField>();
    // The limit counts bytes of UTF-8, not characters, as the curly apostrophes below show.
    field->maxLength = 6;
    field->onChanged = [&changed] { ++changed; };
    field->onSubmit = [&submitted] { ++submitted; };
  });
  d.LoadScene("S");
  EXPECT_TRUE(engine::IsUiObject(d.Object("Field")));
  EXPECT_EQ(field->placeholder, "R U R' U'");
  const uint64_t revision = field->setRevision();
  d.TypeInto("Field", "R U2", true);
  EXPECT_EQ(field->text(), "R U2");
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(submitted, 1);
  EXPECT_EQ(field->setRevision(), revision) << "typed text is not sent back as set";
  // Typed too long: never cut; the field holds nothing and says how long
  // the text was. The app's own text is cut between characters.
  d.TypeInto("Field", "R\xE2\x80\x99 U\xE2\x80\x99");
  EXPECT_EQ(field->text(), "");
  // Each apostrophe takes three bytes: 1 + 3 + 1 + 1 + 3 = 9, over the limit of 6 although the
  // text has only five characters.
  EXPECT_EQ(field->tooLong(), 9u);
  field->SetText("R\xE2\x80\x99 U\xE2\x80\x99");
  // R, the first apostrophe, the space and U fill exactly six bytes. The second apostrophe would
  // not fit, so it is dropped whole rather than split.
  EXPECT_EQ(field->text(), "R\xE2\x80\x99 U");
  EXPECT_EQ(field->tooLong(), 0u);
  field->SetText("F");
  EXPECT_GT(field->setRevision(), revision);
  EXPECT_EQ(field->text(), "F");
  // One for each TypeInto, the overlong one included; the two SetText calls add nothing.
  EXPECT_EQ(changed, 2) << "only the user's changes";
  // A selection is asked for once.
  field->Select(1, 2);
  ASSERT_TRUE(field->TakeSelection());
  EXPECT_FALSE(field->TakeSelection());
  // Hidden: nothing can be typed.
  d.Object("Field").SetActive(false);
  EXPECT_THROW(d.TypeInto("Field", "x"), std::runtime_error);
  EXPECT_EQ(field->text(), "F");
}

}  // namespace
