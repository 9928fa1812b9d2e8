// The web page screen through the driver, on a phone and on a pad, against a
// loopback HTTP server of the test's own: the title or the default title,
// back and forward at either end of the history, reload, a failed load (the
// busy indicator comes down, no message), refused redirects and addresses,
// the system browser, and what the page's mail carries.
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <thread>

#include "platform/mail/MailComposer.h"
#include "platform/WebView.h"
#include "shell/screens/BaseScreenController.h"
#include "platform/BusyIndicator.h"
#include "tools/settings/SettingsNodes.h"
#include "tools/ToolTexts.h"
#include "tools/web/WebViewScreenController.h"
#include "SettingsTestSupport.h"
#include "support/MailParse.h"

using namespace QuarnLib;

namespace {

// Pages: /a, /b (no title), /c; /gone answers 404, /to-file redirects to a
// local file, /big is larger than the view takes.
class PageServer {
 public:
  // Routes go in before the thread starts serving. The final loop holds the constructor until the
  // server runs, so neither a test's first request nor the destructor's stop() can come too early.
  PageServer() {
    Page("/a", "<html><head><title>Page &amp; A</title></head><body><p>Alpha text</p></body></html>");
    Page("/b", "<html><body>Bravo <b>page</b></body></html>");
    Page("/c", "<html><head><title>Page C</title><script>var x = 1;</script></head><body>Charlie</body></html>");
    server_.Get("/gone", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
    server_.Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("file:///etc/hostname");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& response) {
      // One byte over the limit, the smallest page that has to be refused.
      response.set_content(std::string(Platform::WebView::MaxPageBytes + 1, 'x'), "text/html");
    });
    // Binding is separate from listening so that port_ is known before the thread starts; the
    // system picks a free port, so parallel runs don't collide.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  // stop() makes listen_after_bind() return, which lets join() finish; destroying a thread that is
  // still joinable would end the process.
  ~PageServer() {
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // Only /a is counted; any other path gives 0, however often it was fetched.
  int Hits(const std::string& path) const { return path == "/a" ? hitsA_.load() : 0; }

 private:
  void Page(const std::string& path, std::string html) {
    // The handler outlives this call, so it holds its own copies of path and html.
    server_.Get(path, [this, path, html](const httplib::Request&, httplib::Response& response) {
      if (path == "/a") ++hitsA_;
      response.set_content(html, "text/html");
    });
  }
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  // Atomic because the server's threads increment it while the test thread reads it.
  std::atomic<int> hitsA_ = 0;
};

class WebViewTest : public QuarnTest::SettingsDriverTest {
 protected:
  void SetUp() override {
    SettingsDriverTest::SetUp();
    OpenLauncher();
  }
  // Url and DefaultTitle are set before Push, so the screen has both when it appears. Running
  // until idle lets the load end, in success or failure, so callers can check the result at once.
  std::shared_ptr<WebViewScreenController> Open(const std::string& url) {
    auto screen = Platform::CheckedCast<WebViewScreenController>(
        BaseScreenController::Create(SettingsNodes::WebViewNode, TopScreen()->GetChildParameter()));
    screen->Url = url;
    screen->DefaultTitle = "Fallback";
    TopScreen()->Push(screen);
    RunUntilIdle();
    return screen;
  }
  // A view with no request gives an empty string, so a comparison fails instead of throwing.
  std::string Address(const WebViewScreenController& screen) { return screen.WebView->Request().value_or(""); }
  // False also when no busy view was ever made; a test that needs to know the indicator appeared
  // must check BusyView() itself.
  bool Busy(const WebViewScreenController& screen) { return screen.BusyView() && screen.BusyView()->IsBusy(); }
  // Loads through the web view, as a followed link would, and leaves the screen's Url at the
  // address it opened with.
  void Follow(WebViewScreenController& screen, const std::string& path) {
    screen.WebView->LoadRequest(server_.Url(path));
    RunUntilIdle();
  }

  // Each test gets its own fixture and so its own server, with the hit count back at 0.
  PageServer server_;
};

}  // namespace

TEST_P(WebViewTest, ThePageTitleOrTheDefaultTitleAndThePageText) {
  auto screen = Open(server_.Url("/a"));
  EXPECT_EQ(FrontTitle(), "Page & A") << Render();
  EXPECT_FALSE(Busy(*screen));
  const auto scene = Scene();
  EXPECT_NE(scene.Main.Web.find(server_.Url("/a")), std::string::npos) << scene.Main.Web;
  EXPECT_NE(scene.Main.Web.find("back:n fwd:n"), std::string::npos) << scene.Main.Web;
  EXPECT_NE(Render().find("Alpha text"), std::string::npos) << Render();
  // /b has no title, so the default must replace "Page & A" rather than leave the old title
  // standing.
  Follow(*screen, "/b");
  EXPECT_EQ(FrontTitle(), "Fallback");
  EXPECT_EQ(screen->WebView->Text(), "Bravo page");
  Follow(*screen, "/c");
  EXPECT_EQ(FrontTitle(), "Page C");
  // The script in /c's head must not show up in the text.
  EXPECT_EQ(screen->WebView->Text(), "Charlie");
}

TEST_P(WebViewTest, BackAndForwardStopAtTheEndsOfTheHistory) {
  auto screen = Open(server_.Url("/a"));
  // Back on the first page does nothing.
  ASSERT_TRUE(Tap("t35").Ok) << Render();
  // The tap itself succeeds at the end of the history; only the unchanged address shows that it
  // did nothing.
  EXPECT_EQ(Address(*screen), server_.Url("/a"));
  Follow(*screen, "/b");
  Follow(*screen, "/c");
  ASSERT_TRUE(Tap("t35").Ok);
  EXPECT_EQ(Address(*screen), server_.Url("/b"));
  ASSERT_TRUE(Tap("t35").Ok);
  EXPECT_EQ(Address(*screen), server_.Url("/a"));
  EXPECT_EQ(FrontTitle(), "Page & A");
  // From /a the first tap leads to /b and the second to /c, so going back has kept both later
  // entries.
  ASSERT_TRUE(Tap("t6").Ok);
  ASSERT_TRUE(Tap("t6").Ok);
  EXPECT_EQ(Address(*screen), server_.Url("/c"));
  // Forward on the last page does nothing.
  ASSERT_TRUE(Tap("t6").Ok);
  EXPECT_EQ(Address(*screen), server_.Url("/c"));
  EXPECT_NE(Scene().Main.Web.find("back:y fwd:n"), std::string::npos) << Scene().Main.Web;
}

TEST_P(WebViewTest, ReloadLoadsThePageAgain) {
  auto screen = Open(server_.Url("/a"));
  EXPECT_EQ(server_.Hits("/a"), 1);
  ASSERT_TRUE(Tap("t4").Ok);
  // A second hit proves the page was fetched from the server again, not redrawn from memory.
  EXPECT_EQ(server_.Hits("/a"), 2);
  EXPECT_EQ(Address(*screen), server_.Url("/a"));
  // A reload adds no history entry.
  EXPECT_FALSE(screen->WebView->CanGoBack());
}

TEST_P(WebViewTest, AFailedLoadTakesTheBusyIndicatorDownWithoutAMessage) {
  for (const char* path : {"/gone", "/to-file", "/big"}) {
    SCOPED_TRACE(path);
    auto screen = Open(server_.Url(path));
    // Without this check the next one would also pass if no load had ever begun.
    ASSERT_TRUE(screen->BusyView()) << "the load showed no busy indicator";
    EXPECT_FALSE(Busy(*screen));
    EXPECT_FALSE(Scene().Alert) << Render();
    // A failed first load leaves the view with no current address.
    EXPECT_FALSE(screen->WebView->Request());
    // Closes this screen so that the next path opens from the same place.
    ASSERT_TRUE(Back().Ok);
  }
}

// Unlike a load that fails, an address that can't be parsed raises an alert, and the alert quotes
// it.
TEST_P(WebViewTest, AnAddressThatCannotBeReadIsReported) {
  Open("no address at all");
  ASSERT_TRUE(Scene().Alert) << Render();
  EXPECT_NE(Scene().Alert->Message.find("no address at all"), std::string::npos) << Render();
}

TEST_P(WebViewTest, TheSystemBrowserOpensOnlyWebAddresses) {
  auto screen = Open(server_.Url("/a"));
  Follow(*screen, "/c");
  ASSERT_TRUE(Tap("t16").Ok);
  // The browser gets the page now showing, /c, not /a, which the screen opened with.
  EXPECT_EQ(Scene().OpenedUrls, (std::vector<std::string>{server_.Url("/c")}));
  ASSERT_TRUE(Back().Ok);
  // The help page is a local file: it shows, but the browser stays shut,
  // and the user is told why.
  ASSERT_TRUE(Tap("d3").Ok) << Render();
  EXPECT_EQ(FrontTitle(), "Quarn Help") << Render();
  ASSERT_TRUE(Tap("t16").Ok);
  // Still the one entry from the first tap; the local page added none.
  EXPECT_EQ(Scene().OpenedUrls.size(), 1u);
  ASSERT_TRUE(Scene().Alert) << Render();
  EXPECT_EQ(Scene().Alert->Message, ToolTexts::LocalPageText());
}

TEST_P(WebViewTest, TheMailCarriesTheTitleAndTheAddressTheScreenOpenedWith) {
  auto screen = Open(server_.Url("/a"));
  Follow(*screen, "/c");
  ASSERT_TRUE(Tap("t9").Ok) << Render();
  const auto& outbox = Platform::MailComposer::Outbox();
  // Stops the test here if the outbox is empty, since outbox[0] below would then be out of range.
  ASSERT_EQ(outbox.size(), 1u) << Render();
  const auto parsed = QuarnTest::ParseMailDraft(outbox[0].Path);
  ASSERT_FALSE(parsed.is_null());
  EXPECT_EQ(parsed["subject"], "Page C");
  // The subject follows the current page while the body keeps the screen's Url: after /a then /c,
  // the mail has "Page C" above the address of /a.
  EXPECT_EQ(parsed["body"], server_.Url("/a"));
  EXPECT_TRUE(parsed["attachments"].empty());
  ASSERT_TRUE(Do("mail cancel").Ok);
}

// Every test above runs once per device, so seven tests make fourteen cases.
INSTANTIATE_TEST_SUITE_P(Devices, WebViewTest, ::testing::Values("phone", "pad"));
