/*
 * Decides, for each state of the cloud, whether uploads may start or the player must be asked
 * first. AdasCloud answers a frame late with no save, a save or an exception, and the check
 * replies through SetSaveConflictPending or OnConflict. Persistence::Load comes before each run,
 * because the last uploader is kept in the loaded save's metadata.
 */
#include "app/CloudSaveCheck.h"

#include "persistence/GameSaveFile.h"
#include "persistence/Persistence.h"
#include "platform/CloudObjectMetadata.h"
#include "support/GameTest.h"

namespace {

enum class Answer { NotFound, Found, Failure };

CloudObjectMetadata UploadedBy(const std::string& user, int hoursAgo) {
    const Engine::DateTime time = Engine::DateTime::UtcNow().AddHours(-hoursAgo);
    return {"user/" + user, time, time, {{"Device Id", "phone"}, {"User Id", user}}};
}

/// Ada's cloud save, which takes a frame to answer.
struct AdasCloud final : Engine::Tracked, ICloudSave {
    explicit AdasCloud(Answer newAnswer) : answer(newAnswer) {}

    std::string UserId() const override { return "ada"; }
    void SetSaveConflictPending(bool isPending) override { mayUpload = !isPending; }

    // Waiting a frame first makes the answer, or the exception, arrive after Run has returned.
    Engine::Task<std::shared_ptr<GameSaveFile>> GetLatestSaveAsync(bool) override {
        co_await Engine::NextFrame();
        if (answer == Answer::Failure) {
            throw std::runtime_error("offline");
        }
        co_return answer == Answer::Found
            ? std::make_shared<GameSaveFile>(GameSaveModel(), GameSaveMetadata(UploadedBy("ada", 9)))
            : nullptr;
    }

    Answer answer;
    // Starts out false, so a true value proves that the check itself cleared the conflict.
    bool mayUpload = false;
};

using CloudSaveCheckTest = GameTest;

TEST_F(CloudSaveCheckTest, UploadsStartOnlyWhenNothingInTheCloudCanBeLost) {
    struct Case {
        std::string lastUploader;
        Answer answer;
        bool mayUpload;
        bool asksThePlayer;
    };
    // A failed request permits uploads only if Ada uploaded last. With no earlier uploader it
    // neither permits them nor asks. A save found where the last uploader is nobody or Bo goes to
    // the player.
    const Case cases[]{
        {"", Answer::NotFound, true, false},   {"", Answer::Failure, false, false},
        {"", Answer::Found, false, true},      {"ada", Answer::Failure, true, false},
        {"bo", Answer::NotFound, true, false}, {"bo", Answer::Found, false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("'{}', answer {}", test.lastUploader, static_cast<int>(test.answer)));
        Persistence::Load();
        if (!test.lastUploader.empty()) {
            Persistence::GameSaveFile()->Metadata().Update(UploadedBy(test.lastUploader, 1));
        }
        AdasCloud cloud(test.answer);
        CloudSaveCheck check;
        bool wasAsked = false;
        check.OnConflict.Add(this, [&] { wasAsked = true; });
        check.Run(cloud);
        Step(2);
        EXPECT_EQ(cloud.mayUpload, test.mayUpload);
        EXPECT_EQ(wasAsked, test.asksThePlayer);
    }
}

TEST_F(CloudSaveCheckTest, AnswerForAnEndedSessionIsDropped) {
    Persistence::Load();
    AdasCloud cloud(Answer::NotFound);
    // The temporary check is destroyed at the end of this statement, before the cloud answers.
    // NotFound would otherwise have permitted uploads.
    CloudSaveCheck().Run(cloud);
    Step(2);
    EXPECT_FALSE(cloud.mayUpload);
}

} // namespace
