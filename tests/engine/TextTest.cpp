#include "engine/WidgetTest.h"
#include "engine/system/Files.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

class Text : public WidgetTest {
public:
    ~Text() override { Localization::RefreshSources(); }

    void AddTerms(const std::string& name, std::string_view yaml) const {
        Files().WriteAtomically(DataFolder() / "Terms" / (name + ".yaml"), yaml);
        Assets::AddFolder(DataFolder());
        Localization::RefreshSources();
    }
};

/// The lines that a text breaks into at full size.
std::vector<std::string> LinesOf(std::string_view text, float width) {
    TextLayout layout;
    layout.SetText(text, {.fontSize = 40});
    layout.Arrange({width, 1000});
    std::map<float, Markup, std::greater<>> byHeight;
    for (std::size_t index = 0; index < layout.Placements().size(); ++index) {
        byHeight[layout.Placements()[index].pen.y].characters.push_back(layout.Text().characters[index]);
    }
    std::vector<std::string> lines;
    for (const auto& [height, line] : byHeight) {
        lines.push_back(line.PlainText());
    }
    return lines;
}

TEST_F(Text, LinesFillTheirWidthAndBreakWhereTheRulesAllow) {
    using Lines = std::vector<std::string>;
    struct Case {
        std::string_view text;
        /// In characters of Japanese, which are as wide as the font is large.
        float width;
        Lines lines;
    };
    const Case cases[] = {
        {"Launch the rocket", 5.5f, {"Launch the ", "rocket"}},
        {"¡Hola, Director! Más cohetes", 5, {"¡Hola, ", "Director! ", "Más ", "cohetes"}},
        {"Sign-in", 1.5f, {"Sign-", "in"}},
        // A unit keeps its slash: the number shrinks instead.
        {"4.33/s", 1.5f, {"4.33/s"}},
        {"コインを稼ぐと上のゲージもたまるよ。満タンになったら打ち上げだ！",
         13,
         {"コインを稼ぐと上のゲージも", "たまるよ。満タンになったら", "打ち上げだ！"}},
        // Kana stay with the kanji before them, and a particle with the word before it.
        {"見て、ロケットが月を見つけたよ！", 12, {"見て、ロケットが月を", "見つけたよ！"}},
        {"ゲージを満タンに", 4.5f, {"ゲージを", "満タンに"}},
        // A verb keeps its stem and its endings, and a compound verb its two verbs, where the line stays full enough;
        // and one that cannot move down whole breaks before its ending.
        {"あと3回まわせます。今やめても賞品は受け取れますが、ギアは4時間 00分お休みします。",
         19,
         {"あと3回まわせます。今やめても賞品は", "受け取れますが、ギアは4時間 00分", "お休みします。"}},
        {"この端末の購入記録を読み込めませんでした。", 12, {"この端末の購入記録を", "読み込めませんでした。"}},
        {"読み込めませんでした。", 6, {"読み込めま", "せんでした。"}},
        // Neither small kana nor an ellipsis begins a line, nor does a closing bracket; an opening one never ends it.
        {"ちょっと…さみしいね。", 4, {"ちょっ", "と…さみ", "しいね。"}},
        {"これは「月」だ", 4, {"これは", "「月」だ"}},
        // A number keeps its counter.
        {"あと3回", 3, {"あと", "3回"}},
        // A word in katakana moves down whole when that leaves the line full enough, and breaks when it does not.
        {"トラック、エレベーター、プラットフォーム。", 13, {"トラック、エレベーター、", "プラットフォーム。"}},
        {"エレベーターとプラットフォーム", 10, {"エレベーターとプラッ", "トフォーム"}},
        {"300 スタークレジット", 6, {"300 スター", "クレジット"}},
        // Spaced thousands stay together, though a space between other numbers breaks.
        {"Gana +1 500 estrellas", 3, {"Gana ", "+1 500 ", "estrellas"}},
        {"Gana 12 3456 estrellas", 3, {"Gana 12 ", "3456 ", "estrellas"}},
        // One after a space is whole, as a word is in Spanish.
        {"スカウト クレート", 5, {"スカウト ", "クレート"}},
    };
    for (const auto& [text, width, lines] : cases) {
        EXPECT_EQ(LinesOf(text, width * 40), lines) << text;
    }

    // A hint marks where a word may break and takes no room: the fonts have no glyph for it, which would show as a box.
    EXPECT_EQ(LinesOf("Rocket\u200bhangar", 3 * 40), (Lines{"Rocket\u200b", "hangar"}));
    EXPECT_EQ(LinesOf("Rockethangar", 3 * 40), (Lines{"Rockethangar"}));
    const auto width = [](std::string_view text) {
        TextLayout layout;
        layout.SetText(text, {.fontSize = 40});
        return layout.Measure(10000).x;
    };
    EXPECT_EQ(width("スター\u200bクレジット"), width("スタークレジット"));
}

TEST_F(Text, ShrinksRatherThanLeavingItsRectangle) {
    Show("{rect: {size: [300, 60]}, Label: {size: 50}}");
    Label& label = At<Label>(".");
    for (const char* text : {"Unpronounceablylongword", "Many short words that need more than one line",
                             "とても長い日本語の文章がここに入ります", "One\nTwo\nThree", "<size=200>Big</size>"}) {
        label.SetText(text);
        const Vec2 share = label.RenderedSize() / Vec2(300, 60);
        EXPECT_LE(std::max(share.x, share.y), 1.001f) << text;
        EXPECT_GE(std::max(share.x, share.y), 0.85f) << text;
    }
}

TEST_F(Text, TagsVanishAndAnythingElseStays) {
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#FFF000>a<b>ñ</b></color><size=12>発</size>", "añ発"},
        {"1 < 2 > 0 <wat> <color=nope>", "1 < 2 > 0 <wat> <color=nope>"},
        {"a<br>b<", "a\nb<"},
        {"cut \xE7\x99", "cut \uFFFD"},
    };
    for (const auto& [text, plain] : cases) {
        Markup markup;
        markup.Parse(text, 40);
        EXPECT_EQ(markup.PlainText(), plain);
    }
}

TEST_F(Text, FindsTheLinkUnderAPoint) {
    Show(
        R"({rect: {anchor: bottom-left, size: [800, 40]}, Label: {align: left, text: '<link="terms">Terms</link> apply'}})");
    EXPECT_EQ(At<Label>(".").LinkAt({20, 10}), "terms");
    EXPECT_EQ(At<Label>(".").LinkAt({80, 10}), std::nullopt);
}

TEST_F(Text, TermsFollowTheLanguageAndAMissingOneIsReported) {
    AddTerms("Sound", "test_yes: {en: Yes, es: Sí, ja: はい}");
    Localization::SetCurrentLanguageCode("es-MX");
    Show("Label: {term: test_yes}");
    EXPECT_EQ(At<Label>(".").Text(), "Sí");

    Localization::SetCurrentLanguageCode("xx");
    EXPECT_EQ(At<Label>(".").PlainText(), "Yes");
    EXPECT_EQ(Localization::Translate("Main/test_yes"), "Yes");

    ExpectError("Main/no_such_term");
    EXPECT_EQ(Localization::Translate("Main/no_such_term"), "Main/no_such_term");
}

TEST_F(Text, TheTermCheckNamesFileAndLine) {
    AddTerms("Faulty", R"(test_short: {en: A, es: B}
test_count: {en: "{0} left", es: "quedan", ja: "{0}"}
test_comma: {en: Well, done, es: B, ja: C}
Main/test_short: {en: A, es: B, ja: C})");
    for (const char* problem : {"Faulty.yaml:1: the term test_short is missing from 'ja'",
                                "Faulty.yaml:2: the term test_count has other arguments in 'es'",
                                "Faulty.yaml:3: the term test_comma needs quotes",
                                "Faulty.yaml:4: the term Main/test_short is already defined"}) {
        EXPECT_THAT(Localization::FindProblems(), testing::Contains(testing::HasSubstr(problem)));
    }
}

} // namespace
