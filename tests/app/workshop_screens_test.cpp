// The workshop as a player sees it, rendered offscreen in-process: every window of it, and the item
// pictures. With DUELRUN_SCREENS_DIR set, the pictures are also written there under names that say what
// they show.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/base_equip.h"
#include "core/c_fight.h"
#include "platform/audio.h"
#include "platform/font_finder.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/sdl_window.h"
#include "scene/game_host.h"
#include "scene/item_icons.h"
#include "scene/scene_builder.h"
#include "support/screens_dir.h"

namespace fs = std::filesystem;

namespace {

class WorkshopScreens : public testing::Test {
protected:
    void SetUp() override {
        std::optional<platform::FontFace> font = platform::findChineseFont();
        if (!font) GTEST_SKIP() << "no Chinese font";
        try {
            window_ = platform::sdl::SdlWindow::openOffscreen(*font);
        } catch (const std::runtime_error& e) {
            GTEST_SKIP() << e.what();
        }
        dir_ = fs::temp_directory_path() / ("duelrun_workshop_" + std::to_string(getpid()));
        fs::create_directories(dir_);
        HostOptions options;
        options.virtualTime = true;
        host_ = std::make_unique<GameHost>(options, audio_);
        host_->prefs().setInt("agreeYSZC", 1);
        host_->start();
        host_->frame();
    }
    void TearDown() override {
        host_.reset();
        window_.reset();
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    C_Fight& game() { return host_->game(); }

    // Draws the scene after `frames` frames (news banners and windows grow in), writes it, and returns its
    // pixels as 0xRRGGBB rows of 720.
    std::vector<Uint32> shoot(const std::string& name, int frames = 10) {
        host_->scene().settle();
        for (int i = 0; i < frames; ++i)
            host_->frame();
        window_->drawAndPresent(host_->scene(), nullptr);
        const std::string file = (dir_ / name).string();
        window_->savePng(file);
        fs::copy_file(file, screensDir() / name, fs::copy_options::overwrite_existing);
        std::vector<Uint32> out;
        SDL_Surface* picture = IMG_Load(file.c_str());
        if (!picture) return out;
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGB888, 0);
        SDL_FreeSurface(picture);
        for (int y = 0; rgb && y < rgb->h; ++y) {
            auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch);
            for (int x = 0; x < rgb->w; ++x)
                out.push_back(row[x] & 0xFFFFFF);
        }
        SDL_FreeSurface(rgb);
        return out;
    }

    // The pixels of a canvas box (centre and size in canvas units) of a 720 x 1280 shot.
    static std::vector<Uint32> box(const std::vector<Uint32>& shot, platform::Vec2 centre,
                                   platform::Vec2 size) {
        std::vector<Uint32> out;
        const int x0 = static_cast<int>(360 + centre.x - size.x / 2);
        const int y0 = static_cast<int>(640 - centre.y - size.y / 2);
        for (int y = y0; y < y0 + static_cast<int>(size.y); ++y) {
            for (int x = x0; x < x0 + static_cast<int>(size.x); ++x)
                out.push_back(shot[static_cast<std::size_t>(y * 720 + x)]);
        }
        return out;
    }

    void give(const std::string& name) {
        for (const EquipPtr& e : game().Equip_canBuy_All) {
            if (e->Name == name) game().U_AllEquip.push_back(e->Clone());
        }
    }

    platform::NullAudio audio_;
    std::unique_ptr<platform::sdl::SdlWindow> window_;
    std::unique_ptr<GameHost> host_;
    fs::path dir_;
};

std::size_t distinctColours(const std::vector<Uint32>& pixels) {
    return std::set<Uint32>(pixels.begin(), pixels.end()).size();
}

TEST_F(WorkshopScreens, EveryItemHasItsOwnPictureAndNoneIsBlank) {
    // A contact sheet of the catalogue: seven to a row on the night background.
    platform::Node* sheet = scene::addPanel(host_->scene().root(), "sheet", {0, 0}, {720, 1280},
                                            platform::Color::rgb255(0x1B, 0x1F, 0x2E));
    const auto& items = game().Equip_canBuy_All;
    ASSERT_EQ(items.size(), 41u);
    std::vector<platform::Vec2> cells;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const platform::Vec2 at{-300.0f + 100.0f * static_cast<float>(i % 7),
                                500.0f - 160.0f * static_cast<float>(i / 7)};
        platform::Node* icon = scene::addPanel(*sheet, "icon", at, {88, 88}, platform::kWhite);
        icon->as<platform::Image>()->picture = game().equipPicture(*items[i]);
        scene::addLabel(*sheet, "name", items[i]->Name, {at.x, at.y - 60}, {100, 26}, 20,
                        platform::Color::rgb255(0xF4, 0xF1, 0xEA));
        cells.push_back(at);
    }
    const std::vector<Uint32> shot = shoot("workshop_item_icons.png");
    ASSERT_EQ(shot.size(), 720u * 1280u);
    std::set<std::vector<Uint32>> seen;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(items[i]->Name);
        const std::vector<Uint32> pixels = box(shot, cells[i], {80, 80});
        // A tile, a frame and the slot's shape in its colours: never one flat colour.
        EXPECT_GT(distinctColours(pixels), 4u);
        EXPECT_TRUE(seen.insert(pixels).second) << "looks like another item";
    }
}

TEST_F(WorkshopScreens, EveryWindowOfTheWorkshop) {
    // Before three maps are cleared the button only says when the workshop opens.
    game().tMap_ZuiQian = 2;
    game().Click_Show_Window_Equip();
    shoot("workshop_locked_news.png", 30);
    EXPECT_FALSE(game().view.image_MainWindow_Equip->visible);
    for (int i = 0; i < 300; ++i)
        host_->frame();

    game().tMap_ZuiQian = 3;
    game().tEquipSuiPian = 70;
    for (const char* name : {"钢铁头盔", "红龙之心", "清幽剑", "纯洁银铠", "追风", "小橙药", "皮帽", "银戒指",
                             "勾月矛", "木铠甲", "云之靴", "蓝色药剂"}) {
        give(name);
    }
    // Wear the first five through the window, as a player would.
    game().Click_Show_Window_Equip();
    for (int i = 0; i < 5; ++i) {
        game().click_Equip_ShowEquipInfo(game().U_AllEquip.front());
        game().click_Equip_equipInOrOut();
    }
    const auto workshop = shoot("workshop_window.png");
    ASSERT_EQ(workshop.size(), 720u * 1280u);
    // The worn pictures are drawn in their slots; the empty potion slot is the plain slot colour (below the
    // light band along the top of a raised button's face).
    EXPECT_GT(distinctColours(box(workshop, {-250, 475}, {84, 84})), 4u);
    EXPECT_EQ(distinctColours(box(workshop, {250, 175}, {50, 24})), 1u);

    game().click_Equip_ShowEquipInfo(game().tEquipIn[1]);
    const auto detail = shoot("workshop_detail_window.png");
    EXPECT_GT(distinctColours(box(detail, {0, 290}, {140, 140})), 4u);

    game().click_show_FenJieEquip();
    shoot("workshop_salvage_window.png");
    game().click_CloseShow_FenJieEquip();
    game().click_CloseShowEquipInfo();

    game().click_show_MakeEquip();
    shoot("workshop_forge_window.png");
    game().click_GetEquip_DaZao();
    game().click_CloseShow_MakeEquip();
    shoot("workshop_forged_news.png", 30);
}

// A player's session by pointer clicks on the buttons where they are drawn: open the workshop, forge an
// item and see it announced, wear it and see the stats change, take it off, salvage it.
TEST_F(WorkshopScreens, APlayerForgesWearsTakesOffAndSalvagesByClicks) {
    game().tMap_ZuiQian = 3;
    game().tEquipSuiPian = 20;
    platform::sdl::PointerInput pointer(host_->scene());
    // A tap once the control has been on show long enough to take it.
    const auto tapAt = [&](platform::Vec2 at) {
        for (int i = 0; i < 60 && !pointer.takesPressAt(at); ++i) {
            host_->frame();
            pointer.observe(1.0 / platform::FrameLoop::kFramesPerSecond);
        }
        pointer.press(at);
        pointer.release(at);
        host_->frame();
        pointer.observe(1.0 / platform::FrameLoop::kFramesPerSecond);
    };
    const auto click = [&](const std::string& name) {
        platform::Node* node = host_->scene().find(name);
        ASSERT_TRUE(node) << name;
        ASSERT_TRUE(node->shownInHierarchy()) << name;
        tapAt(node->canvasPosition());
    };
    const auto stats = [&] {
        std::string text;
        for (const platform::Label* label : game().view.text_ManShuXing_Equip)
            text += label->text + " ";
        return text + std::to_string(game().tFighter[0]->Skills.size());
    };

    click("btn_Show_Window_Equip");
    ASSERT_TRUE(game().view.image_MainWindow_Equip->visible);
    const std::string bare = stats();
    click("btn_show_MakeEquip");
    click("btn_GetEquip_DaZao");
    ASSERT_EQ(game().U_AllEquip.size(), 1u);
    const EquipPtr forged = game().U_AllEquip[0];
    EXPECT_EQ(game().newsLog.back(), "获得了" + forged->Name + " " + starsOf(forged->Star) + " !");
    EXPECT_EQ(game().tEquipSuiPian, 0);
    click("btn_CloseShow_MakeEquip");

    click("pf_Btn_Equip");
    EXPECT_EQ(game().tEquip_Showing, forged);
    click("btn_Equip_equipInOrOut");
    EXPECT_EQ(game().tEquipIn[static_cast<std::size_t>(forged->whichBuWei)], forged);
    EXPECT_NE(stats(), bare);

    platform::Node* slot =
        host_->scene().findAll("image_InEquip")[static_cast<std::size_t>(forged->whichBuWei)];
    tapAt(slot->canvasPosition());
    EXPECT_EQ(game().view.text_tSelectEquip_Info_texts[9]->text, "卸下");
    click("btn_Equip_equipInOrOut");
    EXPECT_FALSE(forged->isEquiping);
    EXPECT_EQ(stats(), bare);

    click("pf_Btn_Equip");
    click("btn_show_FenJieEquip");
    click("btn_FenJieEquip_OK");
    EXPECT_TRUE(game().U_AllEquip.empty());
    EXPECT_GT(game().tEquipSuiPian, 0);
    click("btn_CloseShowAllEquipBtn");
    EXPECT_FALSE(game().view.image_MainWindow_Equip->visible);
}

}  // namespace
