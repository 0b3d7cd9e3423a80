// The cross-promotion row and the link dialog, on a bare canvas with the input gate.
#include "services/random_apps_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../ui/shell_fixture.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/render/sprite_canvas.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/text.h"
#include "services/link_manager.h"
#include "ui/window_anime_manager.h"

namespace game {
namespace {

// Writes a list in the parser's format, heading included, so no ids gives a heading alone. The
// scheme changes just the first of the two addresses, the one the dialog opens in these tests.
std::string ListOf(const std::vector<std::string>& ids, const std::string& scheme = "https://") {
  std::string text = "id\tname\ticon\tandroid\tios\n";
  for (const std::string& id : ids) {
    text += id + "\t" + id + " Game\tPromoTest/" + id + "\t" + scheme + "store.example/details?id=" + id +
            "\thttps://apps.example/" + id + "\n";
  }
  return text;
}

class RandomAppsManagerTest : public testing::ShellFixture {
 protected:
  // With the dry run on, an opened address can be read back through lastOpenedURL. The sprite
  // library is static, so it is cleared to keep one test's icons from turning up in the next.
  RandomAppsManagerTest() {
    engine::Application::dryRunOpenURL = true;
    engine::SpriteLibrary::Clear();
  }

  /// Builds the row and the dialog for this list; icons exist for the given ids only.
  void Build(const std::optional<std::string>& list, const std::vector<std::string>& iconIds, bool locked = false) {
    for (const std::string& id : iconIds) {
      // Icons are registered under the name the list gives, and before the manager starts, because
      // the buttons look them up when they are built.
      engine::SpriteCanvas canvasPicture(8, 8);
      canvasPicture.Clear(engine::Color::white());
      engine::SpriteLibrary::Register(canvasPicture.ToSprite("PromoTest/" + id));
    }
    engine::GameObject* promotion = canvas->CreateChild("CrossPromotion");
    promotion->transform().Place({0.5f, 0.5f}, {0.f, 0.f}, {700.f, 300.f});
    help = promotion->CreateChild("Help");
    help->SetActive(false);
    engine::GameObject* row = promotion->CreateChild("GameList");
    row->transform().Place({0.5f, 0.5f}, {0.f, 0.f}, {700.f, 180.f});
    row->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 10.f;
    // Buttons that are not picked wait under this inactive object, which keeps them hidden without
    // destroying them.
    engine::GameObject* holder = promotion->CreateChild("Holder");
    holder->SetActive(false);

    engine::Recipe recipe = [] {
      auto object = std::make_unique<engine::GameObject>("AppButton", true);
      object->transform().sizeDelta = {150.f, 150.f};
      // Fully transparent, yet it still takes the taps: the icon child is excluded from raycasts
      // below, so a tap on the picture lands on the object that carries the button.
      object->AddComponent<engine::Image>()->color = engine::Color::clear();
      auto* button = object->AddComponent<engine::Button>();
      engine::GameObject* icon = object->CreateChild("Icon");
      auto* app = object->AddComponent<AppButton>();
      app->img = icon->AddComponent<engine::Image>();
      app->img->raycastTarget = false;
      app->text = object->CreateChild("Name")->AddComponent<engine::Text>();
      app->btn = button;
      return object;
    };
    // The recipe is called once for the template before it is moved into it. The other way round,
    // the call would use a moved-from function.
    std::unique_ptr<engine::GameObject> buttonTemplate = recipe();
    buttonTemplate->recipe = std::move(recipe);
    buttonTemplate->SetActive(false);
    engine::GameObject* templateObject = promotion->AddChild(std::move(buttonTemplate));

    engine::GameObject* dialogObject = canvas->CreateChild("Link");
    dialogObject->transform().Stretch();
    link = dialogObject->AddComponent<LinkManager>();
    // The dialog's contents are a separate inactive child, so the LinkManager on the parent can
    // run while nothing shows.
    link->UI = dialogObject->CreateChild("UI");
    link->UI->SetActive(false);
    link->iconimg = link->UI->CreateChild("Icon")->AddComponent<engine::Image>();
    link->nameText = link->UI->CreateChild("Name")->AddComponent<engine::Text>();
    auto* anime = dialogObject->AddComponent<WindowAnimeManager>();
    anime->MainUI = link->UI;

    // Everything the manager needs is assigned before the step below, since its start reads the
    // list and builds the buttons from the template.
    manager = promotion->AddComponent<RandomAppsManager>();
    manager->buttonTemplate = templateObject;
    manager->holder = holder;
    manager->gamelist = row;
    manager->help = help;
    manager->textAsset = list;
    manager->Locked = locked;
    engine->Step();  // the manager starts: the list is read and the buttons built
  }

  [[nodiscard]] std::vector<std::string> Shown() const {
    std::vector<std::string> ids;
    // Follows child order, so the result reflects the order in the row as well as the choice of
    // games.
    for (const auto& child : manager->gamelist->children()) ids.push_back(child->GetComponent<AppButton>()->_info.id);
    return ids;
  }

  /// Opens the row as the menu does, and lets the layout place it.
  std::vector<std::string> Open() {
    // This call is a toggle: when the row already shows, it closes it and the returned list is
    // empty.
    manager->RandomShowCtrl();
    engine->Step();
    return Shown();
  }

  RandomAppsManager* manager = nullptr;
  LinkManager* link = nullptr;
  engine::GameObject* help = nullptr;
};

TEST_F(RandomAppsManagerTest, OpeningShowsFourDifferentGamesClosingHidesThemReopeningPicksAfresh) {
  const std::vector<std::string> ids{"a", "b", "c", "d", "e", "f", "g"};
  Build(ListOf(ids), ids);
  ASSERT_EQ(manager->uiList.size(), ids.size());
  EXPECT_EQ(manager->holder->childCount(), 7);
  // A set of sets ignores order, so another arrangement of the same four games does not count as a
  // new pick. Seven games allow 35 different picks, so eight equal rounds in a row are very
  // unlikely.
  std::set<std::set<std::string>> picks;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    const std::vector<std::string> shown = Open();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 4u) << "four different games";
    EXPECT_EQ(manager->gamelistnum, 4);
    EXPECT_TRUE(help->activeSelf());
    // Buttons are moved, not copied: four of the seven go to the row and three stay. Hiding brings
    // the holder back to seven.
    EXPECT_EQ(manager->holder->childCount(), 3);
    picks.insert(std::set<std::string>(shown.begin(), shown.end()));
    manager->RandomAppsHide();
    EXPECT_EQ(manager->gamelistnum, 0);
    EXPECT_EQ(manager->gamelist->childCount(), 0);
    EXPECT_EQ(manager->holder->childCount(), 7);
    EXPECT_FALSE(help->activeSelf());
  }
  EXPECT_GT(picks.size(), 1u) << "each opening picks again";
}

TEST_F(RandomAppsManagerTest, OpeningWhileTheRowShowsHidesIt) {
  const std::vector<std::string> ids{"a", "b", "c", "d", "e"};
  Build(ListOf(ids), ids);
  ASSERT_EQ(Open().size(), 4u);
  EXPECT_TRUE(Open().empty());
  EXPECT_EQ(manager->gamelistnum, 0);
  EXPECT_FALSE(help->activeSelf());
}

TEST_F(RandomAppsManagerTest, ExactlyFourGamesAllShowInRandomOrder) {
  const std::vector<std::string> ids{"a", "b", "c", "d"};
  Build(ListOf(ids), ids);
  // Here the vectors keep their order, because with four games the choice is fixed and just the 24
  // possible orders can vary. The copy is stored before the sort below.
  std::set<std::vector<std::string>> orders;
  for (int round = 0; round < 10; ++round) {
    std::vector<std::string> shown = Open();
    orders.insert(shown);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, ids);
    manager->RandomAppsHide();
  }
  EXPECT_GT(orders.size(), 1u);
}

TEST_F(RandomAppsManagerTest, ShortEmptyOrLockedListsLeaveTheMenuWorking) {
  const struct {
    const char* label;
    std::optional<std::string> list;
    bool locked;
    std::size_t shown;
  } cases[] = {
      {"two games", ListOf({"a", "b"}), false, 2},
      {"no games", ListOf({}), false, 0},
      {"no list file", std::nullopt, false, 0},
      {"locked", ListOf({"a", "b", "c", "d", "e"}), true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Icons exist for all five ids in each case, so a short row comes from the list or the lock
    // and not from a lack of pictures.
    Build(c.list, {"a", "b", "c", "d", "e"}, c.locked);
    EXPECT_EQ(Open().size(), c.shown);
    EXPECT_EQ(help->activeSelf(), c.shown > 0) << "no companion over an empty row";
    // In three of the cases the row never opened, so this also checks that hiding an empty row
    // does no harm.
    manager->RandomAppsHide();
    EXPECT_EQ(manager->gamelist->childCount(), 0);
    // The objects go at once, so the next case builds on a clean canvas. The row, the holder, the
    // template and the help object are children of the promotion and go with it.
    engine->scene().DestroyImmediate(manager->gameObject());
    engine->scene().DestroyImmediate(link->gameObject());
  }
}

TEST_F(RandomAppsManagerTest, GameWithoutItsIconShowsItsNameAlone) {
  const std::vector<std::string> ids{"a", "b", "c", "d"};
  // The icon for d is left out on purpose. Its button must still be built, with the image switched
  // off so that no blank square shows beside the name.
  Build(ListOf(ids), {"a", "b", "c"});
  for (const engine::Ref<AppButton>& button : manager->uiList) {
    SCOPED_TRACE(button->_info.id);
    EXPECT_EQ(button->text->text, button->_info.id + " Game");
    EXPECT_EQ(button->img->enabled(), button->_info.id != "d");
    EXPECT_EQ(button->img->sprite != nullptr, button->_info.id != "d");
  }
}

TEST_F(RandomAppsManagerTest, TappingAnIconOpensItsDialogWhoseButtonOpensTheStorePageWithOurCampaign) {
  const std::vector<std::string> ids{"a", "b", "c", "d"};
  Build(ListOf(ids), ids);
  // Also steps one frame, which lets the layout place the icons; the tap below aims at those
  // positions.
  Open();
  engine::GameObject* first = manager->gamelist->GetChild(0);
  const AppButton* app = first->GetComponent<AppButton>();
  Tap(first->transform().position().xy());
  ASSERT_TRUE(link->UI->activeSelf());
  // The dialog takes the picture from the tapped button and the name and address from its record,
  // so all three must agree with that button.
  EXPECT_EQ(link->iconimg->sprite, app->img->sprite);
  EXPECT_EQ(link->nameText->text, app->_info.name) << "the dialog says which game it opens";
  EXPECT_EQ(link->Address, "https://store.example/details?id=" + app->_info.id + "&utm_source=rp_tessaro");
  EXPECT_FALSE(InputManager::isTouchAvailable) << "the tap went through the input gate";
  // Called directly, as the gate that the first tap closed is still shut.
  link->OpenLink();
  EXPECT_EQ(engine::Application::lastOpenedURL(), link->Address);

  // A second icon tapped while the gate is closed is ignored.
  engine::GameObject* second = manager->gamelist->GetChild(1);
  Tap(second->transform().position().xy());
  // Still the first game's address, though the second icon was hit at its own position.
  EXPECT_EQ(link->Address, "https://store.example/details?id=" + app->_info.id + "&utm_source=rp_tessaro");
}

TEST_F(RandomAppsManagerTest, ListedAddressThatIsNotAWebAddressIsNotOpened) {
  const std::vector<std::string> ids{"a", "b", "c", "d"};
  Build(ListOf(ids, "market://"), ids);
  Open();
  // Leaves a known address as the last one opened. If it is still there at the end, nothing was
  // opened in between.
  engine::Application::OpenURL("https://before.example/");
  manager->gamelist->GetChild(0)->GetComponent<AppButton>()->OpenLinkNotice();
  // Counted after the dialog has opened, so the single extra warning belongs to OpenLink alone.
  const int warnings = engine::Log::Count(engine::LogLevel::Warning);
  link->OpenLink();
  EXPECT_EQ(engine::Application::lastOpenedURL(), "https://before.example/");
  EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), warnings + 1);
}

}  // namespace
}  // namespace game
