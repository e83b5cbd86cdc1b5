/*
 * Downloads texts, pictures, audio and files, mostly from a loopback server scripted by path,
 * where some answers fail, break off or never come. Tests queue names on a loader, run frames, and
 * compare the outcomes in m_Results with the paths the server was asked for. Files also need an
 * address and a target, set after they are queued and before loading starts. The view tests at the
 * end reuse the server to check which picture is on show and how long views share it.
 */
#include <mutex>

#include "core/files/file_path.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/raw_image.h"
#include "platform/files/file.h"
#include "platform/net/http_client.h"
#include "platform/net/loopback_server.h"
#include "resources/downloads/hot_update_res.h"
#include "resources/downloads/memory_download_res.h"
#include "resources/downloads/net_image_view.h"
#include "resources/downloads/www_downloader.h"
#include "resources/loading/res_loader.h"
#include "resources/loading/res_mgr.h"
#include "support/engine/pictures.h"
#include "support/resources/resources_test.h"

namespace Dorvi {
namespace {

using Platform::LoopbackServer;
using testing::ElementsAre;

class DownloadsTest : public Testing::ResourcesTest {
protected:
    // Answers for the server while a test may be reading the list, so m_Asked is touched only
    // under the lock. Paths without a rule of their own get a text body, which is how /no-picture
    // yields something that is no image.
    LoopbackServer::Reply Answer(const std::string& path) {
        const std::lock_guard lock(m_Mutex);
        m_Asked.push_back(path);
        if (path == "/missing") return {.status = 404, .body = "not here"};
        if (path == "/cut") return {.body = std::string(1000, 'x'), .delivery = LoopbackServer::Delivery::CutOff};
        if (path == "/silent") return {.delivery = LoopbackServer::Delivery::Never};
        // The number in the path becomes the width: for /3.png std::stoi gets 3.png and reads 3,
        // so the picture is 3 wide and 1 high.
        if (path.ends_with(".png")) return {.body = Testing::Filled(std::stoi(path.substr(1)), 1, {}).EncodePng()};
        return {.body = "body of " + path};
    }

    std::vector<std::string> asked() {
        const std::lock_guard lock(m_Mutex);
        return m_Asked;
    }

    /// Frames that do not wait for the network, which a silent server would hold up.
    void RunImpatiently(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // One second passes per frame, so the argument is both a frame count and the time that
            // timeouts see.
            m_Clock.Advance(1.0);
            m_Runtime.Frame();
        }
    }

    void Add(const std::string& name) {
        m_Loader->Add2Load(name, [this](bool success, IRes&) { m_Results.push_back(success); });
    }

    void AddFile(const std::string& key, const std::string& localPath, std::string_view urlPath,
                 OnDownloadValidCheck checker = nullptr) {
        const std::string name = ResPackageHandler::AssetName2ResName(key);
        // Queuing comes first because it creates the resource that GetRes then finds. The address
        // has to be there before LoadAsync, which fails a file without one.
        Add(name);
        ResMgr::S()->GetRes<HotUpdateRes>(name)->SetUpdateInfo(localPath, m_Server.Url(urlPath), 1, std::move(checker));
    }

    void Load() {
        m_Loader->LoadAsync();
        EXPECT_TRUE(RunUntil([this] { return m_Loader->progress() == 1; }));
    }

    const std::string m_File = FilePath::persistentDataPath4Res() + "config/table.txt";
    Ref<ResLoader> m_Loader = ResLoader::Allocate();
    std::vector<bool> m_Results;
    std::mutex m_Mutex;
    std::vector<std::string> m_Asked;
    // Declared last, so it is built after the mutex and the list that its handler uses, and
    // destroyed before them.
    LoopbackServer m_Server{[this](const LoopbackServer::Request& request) { return Answer(request.path); }};
};

TEST_F(DownloadsTest, TextsAndImagesArriveInMemoryOrFail) {
    const std::string text = "NetText:" + m_Server.Url("/hello");
    const std::string image = "NetImage:" + m_Server.Url("/3.png");
    Add(text);
    Add(image);
    Load();
    EXPECT_EQ(ResMgr::S()->GetRes(text)->rawAsset(), "body of /hello");
    EXPECT_FALSE(ResMgr::S()->GetRes(text)->asset());
    EXPECT_EQ(ResMgr::S()->GetAsset<Texture>(image)->width(), 3);

    for (const char* path : {"/missing", "/cut"}) Add("NetText:" + m_Server.Url(path));
    Add("NetImage:" + m_Server.Url("/no-picture"));
    Add("LocalMusic:" + TempPath("none.wav").string());
    for (const char* address : {"/missing", "/cut", "/no-picture"}) ExpectError(std::string(address) + ", WWW Errors:");
    ExpectError("Res:file://" + TempPath("none.wav").string() + ", WWW Errors:no such file");
    Load();
    // The list runs on from the first load: two successes, then the four failures added since.
    EXPECT_THAT(m_Results, ElementsAre(true, true, false, false, false, false));
}

TEST_F(DownloadsTest, LocalAudioIsReadFromTheDisk) {
    using namespace std::string_literals;
    // The s suffix makes a std::string of the full literal length; converting a plain literal
    // would end at the first zero byte.
    Platform::ReplaceFile(
        TempPath("two.wav"),
        "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\4\0\0\0\1\0\2\0"s);
    const std::string name = "LocalMusic:" + TempPath("two.wav").string();
    Add(name);
    Load();
    EXPECT_THAT(ResMgr::S()->GetAsset<AudioClip>(name)->samples(), ElementsAre(1, 2));
}

TEST_F(DownloadsTest, ASilentServerTimesOutAfterElevenSeconds) {
    Platform::ReplaceFile(m_File, "good");
    Add("NetText:" + m_Server.Url("/silent"));
    AddFile("table", m_File, "/silent");
    m_Loader->LoadAsync();
    // Ten seconds are still within the limit, and the eleventh ends both requests. The file on
    // disk keeps its old content.
    RunImpatiently(10);
    EXPECT_THAT(m_Results, testing::IsEmpty());

    ExpectError("WWW Errors:TimeOut");
    RunImpatiently(1);
    EXPECT_THAT(m_Results, ElementsAre(false, false));
    EXPECT_EQ(Platform::ReadFile(m_File), "good");
    EXPECT_FALSE(Platform::HttpClient::S().hasPending());
}

// A download that nobody wants any longer is dropped at once, not left on the wire to answer into nothing.
TEST_F(DownloadsTest, ADownloadThatIsNoLongerWantedLeavesNothingOnTheWire) {
    Add("NetText:" + m_Server.Url("/silent"));
    m_Loader->LoadAsync();
    RunImpatiently(1);
    // Without a request known to be pending, the last check would pass even if nothing had been
    // sent.
    ASSERT_TRUE(Platform::HttpClient::S().hasPending());
    m_Loader->ReleaseAllRes();
    RunImpatiently(1);
    EXPECT_FALSE(Platform::HttpClient::S().hasPending());
}

TEST_F(DownloadsTest, TheLastGoodFileStaysUntilANewOneIsAccepted) {
    Platform::ReplaceFile(m_File, "good");
    const OnDownloadValidCheck checker = [](std::string_view raw) { return raw != "body of /invalid"; };
    for (const char* path : {"/missing", "/cut", "/invalid", "/new"}) {
        // Checked at the start of each turn, so it judges the attempt before: after a 404, a
        // cut-off body and a refused one the file still reads good.
        EXPECT_EQ(Platform::ReadFile(m_File), "good");
        AddFile("table", m_File, path, checker);
        Load();
    }
    EXPECT_THAT(m_Results, ElementsAre(false, false, false, true));
    EXPECT_EQ(Platform::ReadFile(m_File), "body of /new");
}

// While a is fetched the others wait, and the newest goes next. The released one fails at once and
// is never requested. twin has the same target as b, so it shares b's download and /twin is not
// asked for. That leaves c before b.
TEST_F(DownloadsTest, FilesComeOneAtATimeTheLatestFirstAndDuplicatesShareOne) {
    for (const std::string key : {"a", "b", "c", "unwanted"}) AddFile(key, m_File + key, "/" + key);
    AddFile("twin", m_File + "b", "/twin");
    m_Loader->LoadAsync();
    m_Loader->ReleaseRes("HotUpdateRes:unwanted");
    Load();
    EXPECT_THAT(asked(), ElementsAre("/a", "/c", "/b"));
    EXPECT_THAT(m_Results, ElementsAre(false, true, true, true, true));
}

TEST_F(DownloadsTest, APathOutsideTheDataFolderIsRefused) {
    ExpectError("LocalPath leaves its folder");
    // After config/.. cancels out, two more steps up lead above the data folder. Such a target is
    // refused before the server is asked.
    AddFile("up", FilePath::persistentDataPath4Res() + "config/../../../escaped", "/a");
    AddFile("elsewhere", TempPath("escaped"), "/a");
    AddFile("fine", m_File, "/fine");
    Load();
    EXPECT_THAT(m_Results, ElementsAre(false, false, true));
    EXPECT_THAT(asked(), ElementsAre("/fine"));
}

TEST_F(DownloadsTest, ADownloadLacksNothingAndWaitsForTheOneThatRuns) {
    std::vector<std::string> heard;
    const auto make = [&](std::string_view urlPath, std::string localPath) {
        return FileDownload{.uri = urlPath.empty() ? "" : m_Server.Url(urlPath),
                            .localPath = std::move(localPath),
                            .onError = [&](const std::string& message) { heard.push_back("error " + message); },
                            .onFinshed = [&](const std::string& path) { heard.push_back("done " + path); }};
    };
    FileDownload noError = make("/a", m_File), noFinish = make("/a", m_File);
    noError.onError = nullptr;
    noFinish.onFinshed = nullptr;
    const std::pair<FileDownload, const char*> refused[] = {
        {make("", m_File), "uri is empty"},
        {make("/a", ""), "LocalPath is empty"},
        {noError, "onError & onFinshed should not be null!"},
        {noFinish, "onError & onFinshed should not be null!"},
    };
    for (const auto& [download, reason] : refused) {
        ExpectError(reason);
        EXPECT_FALSE(WWWDownloader::S()->AddDownloadTask(download)) << reason;
    }

    EXPECT_TRUE(WWWDownloader::S()->AddDownloadTask(make("/a", m_File)));
    ExpectError("HttpDownloaderMgr is busy!");
    // Refused outright, not queued: neither callback is called for it, and /b never reaches the
    // server.
    EXPECT_FALSE(WWWDownloader::S()->AddDownloadTask(make("/b", m_File + "b")));
    EXPECT_TRUE(RunUntil([&] { return !heard.empty(); }));
    EXPECT_THAT(heard, ElementsAre("done " + m_File));
    EXPECT_EQ(Platform::ReadFile(m_File), "body of /a");
    EXPECT_THAT(asked(), ElementsAre("/a"));
}

TEST_F(DownloadsTest, APooledResourceForgetsItsAddress) {
    m_Loader->Add2Load("NetImage:" + m_Server.Url("/1.png"));
    m_Loader->ReleaseAllRes();
    RunFrames();
    // The pool has to hold the released picture here, or Allocate could not be handing out a used
    // one. The new name has nothing after its prefix, so an address could only be a leftover.
    ASSERT_EQ(ObjectPool<NetImageRes>::S()->currentCount(), 1);
    EXPECT_EQ(NetImageRes::Allocate("NetImage:")->url(), "");
}

class NetImageViewTest : public DownloadsTest {
protected:
    NetImageView& MakeView(bool hideWhenLoading) {
        const std::string hide = hideWhenLoading ? "true" : "false";
        return *Build(R"({"components": {"RawImage": {}, "NetImageView": {"m_HideWhenLoading": )" + hide + "}}}")
                    .GetComponent<NetImageView>();
    }

    /// The width of the picture on show, which tells the pictures apart; 0 for none.
    static int Shown(const NetImageView& view) {
        const RawImage& image = *view.node().GetComponent<RawImage>();
        EXPECT_EQ(image.enabled(), image.texture() != nullptr);
        return image.texture() ? image.texture()->width() : 0;
    }
};

TEST_F(NetImageViewTest, ViewsShareAPictureUntilTheLastHasGone) {
    NetImageView &first = MakeView(true), &second = MakeView(true);
    int shows = 0;
    first.RegisterShowCallback([&] { ++shows; });
    // The first view gets the same address twice; the repeat causes neither a second show nor a
    // second request.
    for (NetImageView* view : {&first, &second, &first}) view->SetImageUrl(m_Server.Url("/2.png"));
    RunFrames(3);
    EXPECT_EQ(shows, 1);
    EXPECT_THAT(asked(), ElementsAre("/2.png"));

    const IRes& res = *ResMgr::S()->GetRes("NetImage:" + m_Server.Url("/2.png"));
    first.node().Destroy();
    RunFrames();
    EXPECT_EQ(Shown(second), 2);
    EXPECT_TRUE(res.isReady());
    second.SetImageUrl("");
    EXPECT_EQ(Shown(second), 0);
    // Looked at before another frame runs, because an unused resource leaves the manager on the
    // next one.
    EXPECT_FALSE(res.asset());
}

TEST_F(NetImageViewTest, ThePreviousPictureStaysOnRequestAndAFailureClearsIt) {
    NetImageView &hiding = MakeView(true), &keeping = MakeView(false);
    const auto request = [&](std::string_view path) {
        for (NetImageView* view : {&hiding, &keeping}) view->SetImageUrl(m_Server.Url(path));
    };
    request("/1.png");
    RunFrames(3);
    // Picture 2 is overtaken by 3 before a frame runs. Meanwhile the hiding view shows nothing and
    // the keeping one still shows 1.
    request("/2.png");
    request("/3.png");
    EXPECT_EQ(Shown(hiding), 0);
    EXPECT_EQ(Shown(keeping), 1);
    RunFrames(3);
    EXPECT_EQ(Shown(hiding), 3);
    EXPECT_EQ(Shown(keeping), 3);

    ExpectError("/missing, WWW Errors:");
    request("/missing");
    RunFrames(3);
    // A failure clears even the view that keeps its picture while loading.
    EXPECT_EQ(Shown(keeping), 0);
}

}  // namespace
}  // namespace Dorvi
