#pragma once

// C_Fight: the one object that owns all game state and all game logic. Declared here once, grouped by
// subsystem; each group's operations are defined in that subsystem's folder.
// Index: construction, services and the hooks up; static values; game state; screen positions; widgets
// by screen; start-up, the player's fighter, the end of a run's fight and the flows behind buttons that
// span subsystems (game); save and load (persistence); the run history and its window, build codes and
// their duel (persistence, progression); the daily challenge (game); consent, title, settings, sounds and
// help (shell); trigger walks (combat); learning (combat); roster, enemies, pools, offers, removal,
// worlds and maps, training and the roster window (progression); the map-start offer and the re-roll
// label (ads); equipment catalogue and workshop (equipment); fight loop, damage and stat changes, census
// and presentation (combat).

#include <array>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/equip_save_image.h"
#include "core/fight_start.h"
#include "core/game_view.h"
#include "core/hit_pool.h"
#include "core/records.h"
#include "core/run_record.h"
#include "core/save_keys.h"
#include "core/services.h"
#include "platform/scene.h"
#include "platform/sprite_layer.h"

class Spell_WhenLearn;
class Spell_FightStart;
class Spell_EveryTime;
class Spell_AfterDam;
class Spell_AfterBeDam;
class Spell_ToDamChangeDam;
class Spell_BeDamChangeDam;
class Spell_AfterKill;
class Spell_AfterSpellBig;
class Spell_WhenEnemyAtt;
class Spell_ToHealChangeHeal;
class Spell_BeAddBuffChangeBuff;
struct BaseEquip;
class RewardAd;
class RewardAd_RandomLearn;
class RewardAd_GetGold;
struct DailyRun;
using EquipPtr = std::shared_ptr<BaseEquip>;

namespace platform {
class Sound;
}

// One sample of the fight timeline: seconds since the fight started and both fighters (0 the player).
struct FightSample {
    double time = 0.0;
    std::array<std::int32_t, 2> Hp{}, HpMax{}, Energy{};
};

// A daily challenge's run as its end (or a replay of its result code) leaves it: its day and map, the
// line-up position reached and the fights fought.
struct DailyResult {
    std::string date;
    std::int32_t map = 0;
    std::int32_t position = 0;
    std::int32_t fights = 0;
};

// The rank of the enemy of a fight: its portrait frame, and the announcement of an elite or a boss.
enum class EnemyRank { Minion, Elite, Boss };

// What a timeline mark shows: a big attack, a stun, the start of sudden death (for both sides).
enum class FightMarkKind { BigAttack, Stun, SuddenDeath };

struct FightMark {
    double time = 0.0;
    int side = -1;  // 0 the player, 1 the enemy, -1 both
    FightMarkKind kind = FightMarkKind::BigAttack;
};

// What one fight keeps in flight: its projectiles and its skills' pending delayed steps. Every such item
// holds a FlightTicket while it is pending; the fight's count drops when the last copy of the ticket goes.
// A fight gets a new load when it starts, so late items of an earlier fight never count in the next one.
struct FlightLoad {
    int inFlight = 0;
    int peak = 0;
    int refused = 0;
};
struct FlightSeat {
    Handle<FlightLoad> load;
    explicit FlightSeat(Handle<FlightLoad> l);
    ~FlightSeat();
    FlightSeat(const FlightSeat&) = delete;
    FlightSeat& operator=(const FlightSeat&) = delete;
};
using FlightTicket = Handle<const FlightSeat>;

class C_Fight {
public:
    explicit C_Fight(Services services);
    ~C_Fight();
    C_Fight(const C_Fight&) = delete;
    C_Fight& operator=(const C_Fight&) = delete;

    // The platform services, one accessor each (the host owns them; they outlive the controller). quit
    // ends the application at once where the host can.
    const platform::Clock& clock() const { return svc.clock; }
    Timer& timer() const { return svc.timer; }
    platform::WallClock& wall() const { return svc.wall; }
    platform::Random& random() const { return svc.random; }
    platform::Random& cosmetic() const { return svc.cosmetic; }
    platform::PrefStore& prefs() const { return svc.prefs; }
    platform::Scene& scene() const { return svc.scene; }
    platform::Tweens& tweens() const { return svc.tweens; }
    platform::RewardedVideoService& ads() const { return svc.ads; }
    platform::Clipboard& clipboard() const { return svc.clipboard; }
    const platform::Log& log() const { return svc.log; }
    void quit() const {
        if (svc.quit) svc.quit();
    }

    // What the layers below game/ reach above them: a layer calls only itself, what is below it, and these.
    // game/ sets them as the controller is built (to its own flows and to operations of the layers between):
    // the end of a run's fight moving the run on, the player's fighter rebuilt, the game's start once the
    // consent is given, the settings window closed as a fight starts or a main-screen window opens, the
    // progress saved at the moment an operation changed what the player keeps, the main screen's gold and
    // fragments shown again, an offer chosen (which a daily challenge records).
    struct Hooks {
        std::function<void(bool won)> fightEnded;
        std::function<void(int ifEquip)> setU;
        std::function<void()> GameStart;
        std::function<void()> close_Setting;
        std::function<void()> Save;
        std::function<void()> show_MainCurrencies;
        std::function<void(int which)> offerChosen;
    };
    Hooks hooks;

    // The widgets the game shows itself on (core/game_view.h), looked up by name once at start-up; none
    // without presentation. No game state depends on them.
    GameView view;

    // Level-step multiplier of skill amounts: levels per step and bonus per step. Constants shared by every
    // game of the process.
    static constexpr std::int32_t JinJieNeedLv = 5;
    static constexpr double JinJieBeiShu = 0.2;

    // Number of maps of the first world.
    static constexpr int kFirstWorldMaps = 11;
    // Roster size: entries 0 to 196 are minions, 197 to 246 bosses.
    static constexpr int kRosterSize = 247;
    static constexpr int kFirstBoss = 197;
    // A new game: the roster entry the player starts with (owned, met and played), its gold, and the
    // fragment gift (which a save made before the gift existed also receives, once).
    static constexpr int kStartingFighter = 70;
    static constexpr std::int32_t kNewGameGold = 2000;
    static constexpr std::int32_t kFragmentGift = 70;

    // Game state: progress, fight, run and catalogue fields.
    std::int32_t GameVar = 100;
    bool FightIsEnd = true;
    std::array<ManPtr, 2> tFighter{};
    ManPtr tPlayer_YuanBen;
    std::array<std::int32_t, 5> tEnemySet{};
    std::vector<std::array<std::int32_t, 5>> tEnemySet_All;
    std::vector<std::array<std::int32_t, 5>> tEnemySet_All_OtherWorld;
    std::int32_t tMap_Select = 0;
    std::int32_t tMap_ZuiQian = 0;
    std::int32_t tMapPass_ZuiQian = 0;
    // Gold before a game is loaded or begun; a new game starts with kNewGameGold.
    std::int32_t tGold = 900;
    std::int32_t tEquipSuiPian = 0;
    std::int32_t if_HaveWatchAd_ReadomLearn = 0;
    std::int32_t if_HaveWatchAd_ReadomLearn_Max = 1;
    std::int32_t whichWorld = 0;
    // Entry 0 counts clears of the second world, entry 1 wins in the third. The save keeps them among
    // kOtherWorldKeys indexed keys, the others stored as 0: the layout of every earlier save.
    static constexpr std::size_t kOtherWorldKeys = 100;
    std::array<std::int32_t, 2> num_otherWorld_TongGuan{};
    std::int32_t ifHaveZengSongSuiPian = 0;
    bool ifCanStartFight = false;
    double tFightTime = 0.0;
    std::int32_t EnemyLv = 0;
    // Counts the fights started by this game: with EnemyLv it tells one fight from any other, so nothing
    // scheduled in one fight acts in the next, even at the same line-up position.
    std::uint64_t fightSerial = 0;
    // What the last fight started from, taken at its start, for its fight code.
    FightStart lastFightStart;
    // A fight code is being played again in place of the run's fight, until the tick after it ended; the
    // run's own fighters wait aside.
    bool replaying = false;
    std::array<ManPtr, 2> replayAside{};
    // Whether the main screen, the learn window and the removal window were shown when the replay began.
    std::array<bool, 3> replayCovered{};
    // A replay runs under a fight stamp of its own (EnemyLv -1, -2, ... one per replay), so no callback of
    // another fight acts in it and none of it acts in the run's next fight; the run's EnemyLv waits aside.
    std::int32_t replayStamp = 0;
    std::int32_t replayAsideLv = 0;

    // The twelve trigger dispatchers, created by FirstSetSpell.
    std::unique_ptr<Spell_WhenLearn> tSpell_WhenLearn;
    std::unique_ptr<Spell_FightStart> tSpell_FightStart;
    std::unique_ptr<Spell_EveryTime> tSpell_EveryTime;
    std::unique_ptr<Spell_AfterDam> tSpell_AfterDam;
    std::unique_ptr<Spell_AfterBeDam> tSpell_AfterBeDam;
    std::unique_ptr<Spell_ToDamChangeDam> tSpell_ToDamChangeDam;
    std::unique_ptr<Spell_BeDamChangeDam> tSpell_BeDamChangeDam;
    std::unique_ptr<Spell_AfterKill> tSpell_AfterKill;
    std::unique_ptr<Spell_AfterSpellBig> tSpell_AfterSpellBig;
    std::unique_ptr<Spell_WhenEnemyAtt> tSpell_WhenEnemyAtt;
    std::unique_ptr<Spell_ToHealChangeHeal> tSpell_ToHealChangeHeal;
    std::unique_ptr<Spell_BeAddBuffChangeBuff> tSpell_BeAddBuffChangeBuff;

    // Skill learning and removal.
    std::int32_t DestroySkill_Max = 3;
    std::int32_t DestroySkill_AppearHow = 16;
    std::vector<std::int32_t> which_DestroySkills;
    std::vector<SkillPtr> allLearnSkill, allLearnSkill_E, allLearnSkill_Legend;
    std::array<SkillPtr, 3> tLearnSkills{};
    bool ifCanClickLearnSkill = true;
    bool ifShowingManAllSkill = false;

    // Title colour animation.
    std::array<std::int32_t, 3> color_GameTitle_int{236, 138, 121};
    std::array<std::int32_t, 3> color_GameTitle_FangXiang{3, 3, 3};

    // Training and roster.
    std::array<std::int32_t, 4> XunLian_MaxLv{}, XunLian_Lv{}, XunLian_Price{};
    std::array<std::int32_t, kRosterSize> If_Buy_tMan{}, If_Buy_tMan_Appear{}, BuyMan_Price{};
    std::array<std::int32_t, kRosterSize> Man_HpMax{}, Man_Power{}, Man_AttCD{}, Man_Crt{}, Man_Evd{};
    std::array<SkillPtr, kRosterSize> Man_Skill_0{}, Man_Skill_1{};
    std::int32_t which_isU = kStartingFighter;
    std::int32_t BuyMan_isShowingWhich = 0;
    std::vector<std::vector<std::int32_t>> BuyBoss_needMan;

    // Persistence: the equipment save image, the key it is stored under, the manual-save cool-down; the
    // store's values as the last landed save left them (a save writes only the keys that differ, and a
    // failed save empties it, so the next one writes every key); whether the last save landed, and whether
    // its failure was already logged.
    tEquipSaveData atEquipSaveData;
    std::string SavePrefKey = save_keys::kEquipData.name;
    bool saveIsTooMuch = false;
    std::map<std::string, platform::PrefValue> savedValues;
    bool lastSaveLanded = true;
    bool saveFailureLogged = false;
    // Why the last save failed, and whether the store file vanished under the game (the next save that
    // lands makes it again and writes the whole state).
    platform::StoreFault::Cause lastSaveFault = platform::StoreFault::Cause::Other;
    bool storeVanished = false;
    // Stored rows that could not be kept aside at load (key to keep them under, their value or raw form):
    // every save writes them until one that holds them has landed (unkeptHandedOn of them were in the
    // last save handed on).
    std::vector<std::pair<std::string, platform::PrefValue>> unkeptCopies;
    std::size_t unkeptHandedOn = 0;
    // Off, Save() writes nothing: the worker games of the simulator and of the offer odds, which nobody
    // keeps, skip a store write that would cost them a third of every fight; a daily challenge keeps the
    // store as it was until its end.
    bool saving = true;

    // Equipment.
    std::array<SkillPtr, kEquipSkillIds> All_Equip_Skills{};
    std::vector<std::int32_t> ints_AllCanApearEquipSkill;
    // The whole forging catalogue, and its items by grade (entry 0 one star, ... entry 5 six stars; the
    // driver shows them as Equip_canBuy_One to Equip_canBuy_Six).
    std::vector<EquipPtr> Equip_canBuy_All;
    std::array<std::vector<EquipPtr>, 6> Equip_canBuy_ByStar;
    std::array<EquipPtr, 6> tEquipIn{};
    std::vector<EquipPtr> U_AllEquip;
    EquipPtr tEquip_Showing;
    std::int32_t uCanGetHowMuchEquip = 150;

    // Adverts and settings windows.
    std::int32_t TodayHowTime_AD_FirstADS = 0, time_TodayHowTime_AD_FirstADS = 0, time_AD_GetGold = 0,
                 TodayHowTime_AD_GetGold = 0, time_TodayHowTime_AD_GetGold = 0;
    bool ifIsShowingAD_GetGoldJieMian = false;
    bool isShowing_Setting = false;
    // The two volumes, 0 to 1 (music and event sounds; the fight's projectile and hit sounds): game state
    // that the sliders set and the save keeps, so a game without the settings window keeps them too.
    float musicVol = 0.0f;
    float musicVol_2 = 0.0f;
    // The three advert wrappers (map-start bonus, skill re-roll, equipment advert), created by FirstSet.
    std::unique_ptr<RewardAd> tRewardAd;
    std::unique_ptr<RewardAd_RandomLearn> tRewardAd_RandomLearn;
    std::unique_ptr<RewardAd_GetGold> tRewardAd_GetGold;

    // Fight statistics: damage, healing, other effects of the player (0-2) and the enemy (3-5); the driver
    // names them DamageCensus_0 to DamageCensus_5.
    std::array<std::vector<BaseDamageCensus>, 6> DamageCensus;
    // Where each source's line was last put in each of the six lists (position + 1, 0 none), by the source's
    // interned id; a line that is not there any more is looked for by name.
    std::array<std::vector<std::uint32_t>, 6> censusLineAt;
    std::int32_t DamageCensus_isShowingWho = 0;
    platform::Color tSelect_CensusBtn_color{198.0f / 255, 255.0f / 255, 155.0f / 255, 1.0f};

    // Fixed screen positions: fighters' centres by side, and projectile start points (two per side).
    static constexpr std::array<platform::Vec2, 2> Vector2_Man{{{0, -339}, {0, 342}}};
    static constexpr std::array<platform::Vec2, 4> Vector2_Man_Att{
        {{-141, -337}, {141, -337}, {-141, 340}, {141, 340}}};

    // The widget and template names start-up binding looked for and the scene lacks, each once, in the order
    // asked for; the host reports them, and the displays bound to them stay blank.
    std::vector<std::string> missingWidgets;

    // The life, energy, status and clock numbers change many times a frame and are read only when the scene
    // is (drawn, probed, inspected): they are noted here and written into their labels when it settles.
    struct ShownNumbers {
        std::array<std::int32_t, 2> hp{}, hpMax{}, energy{};
        std::array<bool, 2> hpDirty{}, energyDirty{};
        std::array<std::array<std::int32_t, 4>, 2> buffs{};
        std::array<std::array<bool, 4>, 2> buffsDirty{};
        bool timeDirty = false;
    };
    ShownNumbers shownNumbers;
    void writeShownNumbers();
    // A struck portrait shakes 6 units right, left and back over 0.15 s, worked out from when it was struck
    // (on the tweens' clock) and written when the scene settles; a new hit starts it again.
    struct PortraitShake {
        bool on = false;
        double since = 0.0;
    };
    std::array<PortraitShake, 2> portraitShakes{};
    void writePortraitShakes();
    // Every news line shown, oldest first, for the headless driver to read and clear.
    std::vector<std::string> newsLog;
    // The big attacks' trails, the projectiles, bursts and floating numbers of hits (at most kMaxLiveNumbers
    // a side, on top of the rest), shown from their records when the scene settles.
    static constexpr std::size_t kMaxLiveNumbers = 8;
    enum HitSpriteGroup : std::size_t { kTrails, kBolts, kBigBolts, kBursts, kNumbers };
    platform::SpriteLayer hitSprites;

    // The fight timeline (combat/timeline.cpp): samples every timelineInterval seconds of fight time (0.1,
    // spaced twice as far whenever kMaxTimelineSamples is reached), marks up to kMaxTimelineMarks (sudden
    // death always); its page's widgets are in the view.
    static constexpr std::size_t kMaxTimelineSamples = 1200;
    static constexpr std::size_t kMaxTimelineMarks = 400;
    std::vector<FightSample> timelineSamples;
    std::vector<FightMark> timelineMarks;
    double timelineInterval = 0.1;
    std::int64_t timelineStartTicks = 0;

    // The rank of the fight's enemy (combat/announcements.cpp), shown by the portrait frames, the rank tag
    // and the banner that announces an elite or a boss.
    EnemyRank enemyRank = EnemyRank::Minion;

    // Fight speed: the game steps run per frame while a fight runs (1, 2 or 4, saved with the game's state)
    // and the pause (cleared when a fight starts) (combat/fight_speed.cpp).
    std::int32_t fightSpeed = 1;
    bool fightPaused = false;

    // The roster's portrait pictures, minions and bosses, filled by the scene (portraitOf reads them).
    std::vector<std::string> sprite_Minion, sprite_Boss;

    // World pictures by map and by other world, and the enemy side's picture at a map start.
    std::vector<std::string> sprite_World, sprite_World_OtherWorld;
    std::string sprite_MapIcon;

    // The item pictures by Id.
    std::vector<std::string> sprite_Equip;

    // Start-up, new game and the player's fighter (game/start_up.cpp); FirstSetU, the fighter shown at a
    // run's start (progression/worlds.cpp).
    void Start();
    void FirstSet();
    void GameStart();
    void setU(int ifEquip);
    void FirstSetU(int ifEquip);

    // A run's fight ended (game/fight_end.cpp): the pay, the learn window or the run's end, the save.
    void moveRunOnAfterWin();
    void moveRunOnAfterLoss();

    // The buttons and advert reports whose work spans subsystems (game/): the consent accepted
    // (start_up.cpp); the start of a run and the map-start offer that continues it (run_start.cpp); what
    // each advert pays (advert_rewards.cpp); the settings window, the world chosen, the odds shown,
    // training and roster purchases, the workshop and its forge window opened (windows.cpp).
    void click_closeShow_YinSiZhengCe();
    void click_Map_Start();
    void click_show_AD_FirstADS_Yes();
    void click_show_AD_FirstADS_No();
    void close_Show_Image_FirstADS();
    void onShowAdSuccess_FirstADS(int isRealWatchAD);
    void onShowAdSuccess_RandomLearn();
    void onShowAdSuccess_GetGold();
    void click_Setting();
    void click_close_Setting();
    void click_SelectWorld_OK();
    // The settings window's toggle: turns the odds on or off, and saves.
    void click_ShowOdds(bool on);
    void click_XunLian(int which);
    void click_BuyMan_Minion_Yes();
    void click_BuyMan_Boss_Yes();
    void Click_Show_Window_Equip();
    void click_show_MakeEquip();

    // Save of all progress (persistence/): every key in its order, the time stamp and the equipment, as
    // one transaction of the store; Load reads them back, clamps every value to its field's range and
    // saves again; click_Save is the manual save with its 5-second guard.
    void Save();
    void Load();
    void Save_Time();
    void Load_Time();
    void Save_Equip();
    void Load_Equip();
    void click_Save();
    // The outcome of saves handed on earlier to a store that writes in the background: collect it (true when
    // a save had failed); tendSaves, at every frame, saves the whole state again at once when the store file
    // had vanished; finishSaves, as the game closes, lands what was handed on and, when that failed, saves
    // the whole state once more.
    bool collectLateSaveFault();
    void tendSaves();
    void finishSaves();
    // Keeps what `key` holds under key + "." + tag + "-<time>" before a save replaces it: its stored row
    // as it is, or `value` when given. Logs `why` and the kept key.
    void keepAside(const std::string& key, const std::string& tag, const std::string& why,
                   const std::optional<platform::PrefValue>& value = std::nullopt);
    // Clears saveIsTooMuch once the wall clock reaches dueTicks, however fast the scheduler runs.
    void endSaveCoolDown(std::int64_t dueTicks);

    // The run history (persistence/history.cpp): the stored runs, oldest first, read from the store on
    // first use; the count of runs ever recorded; the runs not yet known to be in the store, written by
    // every save in its transaction until one that holds them has landed (historyHandedOn of them were in
    // the last save handed on; a store writing in the background lands it later, or fails). noteRunEnd takes
    // what the run ended with (before the fighter is rebuilt) and recordRunEnd, once the run's gold is paid,
    // adds the record; givingUp marks a give-up.
    std::vector<RunRecord> historyRuns;
    std::int64_t historyCount = 0;
    bool historyLoaded = false;
    std::vector<std::pair<std::int64_t, RunRecord>> historyPending;
    std::size_t historyHandedOn = 0;
    RunRecord runEnding;
    std::int32_t runEndingGold = 0;
    bool givingUp = false;
    const std::vector<RunRecord>& runHistory();
    void noteRunEnd(RunResult result);
    void recordRunEnd();
    void Save_History();

    // The history window (persistence/history_window.cpp): its list of the last runs, newest first, a
    // run's skills and the replay of its last fight, and the page of charts.
    std::int32_t historyShowing = -1;
    void click_Show_History();
    void click_CloseShow_History();
    void click_History_Page(int which);
    void click_History_Run(int which);
    void click_CloseShow_HistoryRun();
    void click_History_Replay();
    // Plays a fight again from its start in place of the run's (set by the host; false where it cannot).
    std::function<bool(const FightStart&)> replayInHost;

    // Build codes and the duel against one (progression/build_duel.cpp). fighterEquipped says whether the
    // player's fighter was last built wearing its pieces (setU); buildCode is its code now, empty without
    // a fighter. startBuildDuel puts the code's fighter in as the enemy of the player's fighter as a run
    // builds it, ready to start, and plays it as a replay plays (no gold, no line-up change, no save);
    // false with the reason when the code cannot be read or a fight runs. duelling marks that fight.
    bool fighterEquipped = true;
    bool duelling = false;
    std::string buildDuelCode;
    std::string buildCode() const;
    bool startBuildDuel(const std::string& code, std::string& why);
    void click_Copy_Build();
    void click_Show_BuildDuel();
    void click_CloseShow_BuildDuel();
    void click_BuildDuel_Paste();
    void click_BuildDuel_Start();

    // The daily challenge (game/daily_run.cpp, game/daily_result.cpp): one run a day, the same for every
    // player, seeded by the UTC date alone and played by the starting fighter untrained and unequipped,
    // without advert bonuses. While it runs, the normal game's progress waits aside in dailyRun and nothing
    // is saved; at its end the progress is back, the run joins the history (marked daily) and the day's
    // first finished attempt is its score (dailyScoreDate, dailyScore: saved). dailyLast and dailyCode are
    // the last attempt's result and result code. startDailyRun begins the run of a day (false with the
    // reason while a fight or a challenge runs, or where the gameplay stream cannot be set);
    // noteDailyChoice takes each offer chosen while one runs, and endDailyRun a daily run's end in place of
    // a normal one's.
    std::shared_ptr<DailyRun> dailyRun;
    std::string dailyScoreDate;
    std::int32_t dailyScore = 0;
    DailyResult dailyLast;
    std::string dailyCode;
    // The UTC date the game sees, "YYYY-MM-DD".
    std::string todayDate() const;
    bool startDailyRun(const std::string& date, std::string& why);
    void noteDailyChoice(int which);
    void endDailyRun(RunResult result);
    // The main screen's button: shown once the first map is cleared, with the day's score.
    bool dailyOpen() const;
    std::string dailyScoreText() const;
    void click_Daily_Start();
    // The window at the end of an attempt: the position reached, the result code to copy, and the field
    // that plays a pasted result code again to show what its run really reaches.
    void show_DailyResult(bool scored, RunResult result);
    void click_Copy_DailyCode();
    void click_Daily_Paste();
    void click_CloseShow_Daily();
    // Sets the gameplay stream to a state (set by the host; false where the stream cannot be set), and plays
    // a daily result code's run again in a game of its own, throwing FightCodeError for a code that cannot
    // be read or does not fit its run, DailyCodeForged for a claim its run does not reach (set by the host).
    std::function<bool(const platform::Random::State&)> setRandomInHost;
    std::function<DailyResult(const std::string&)> replayDailyInHost;

    // Title colour animation, settings and volumes, sounds, help and quit (shell/).
    void GameTitle_TimeByTimeChangeColor();
    int Set_color_GameTitle_FangXiang();
    void close_Setting();
    void Music_ValueChangeCheck();
    void Music_ValueChangeCheck_2();
    // Both volumes set at once (a load, a new game): the state, the sliders and the sounds.
    void setVolumes(float music, float fight);
    void play_Sound_BGM_Main();
    void play_Sound_BGM_Fight();
    void play_Sound_Gold();
    void play_Sound_Upgrade();
    void play_Sound_BuyMan();
    void click_Help();
    void clickClose_Help();
    void click_Help_Fight();
    void click_Help_Other();
    void click_Quit();

    // Privacy consent (shell/).
    void firstShow_YSZC();
    void Toggle_YinSiZhengCe_OnClick();
    void click_YSZC_NoAgree();

    // Equipment skill registry (equipment/equip_skill_registry.cpp): every place filled at start-up.
    void FirstSet_All_Equip_Skills();

    // Trigger dispatch (combat/triggers.cpp).
    void FirstSetSpell();
    void Spell_WhenLearn_One(const SkillPtr& tSkill, const ManPtr& tMan);
    void Spell_FightStart_All(const ManPtr& tMan);
    void Spell_EveryTime_All(const ManPtr& tMan);
    void Spell_AfterDam_All(const ManPtr& Damer, const ManPtr& BeDamer, BaseDam& tDam);
    void Spell_AfterBeDam_All(const ManPtr& Damer, const ManPtr& BeDamer, BaseDam& tDam);
    int Spell_ToDamChangeDam_All(const ManPtr& Damer, const ManPtr& BeDamer, BaseDam& tDam);
    int Spell_BeDamChangeDam_All(const ManPtr& Damer, const ManPtr& BeDamer, BaseDam& tDam);
    void Spell_AfterKill_All(const ManPtr& tMan);
    void Spell_AfterSpellBig_All(const ManPtr& Damer, const ManPtr& BeDamer, BaseDam& tDam);
    void Spell_WhenEnemyAtt_All(const ManPtr& Speller, const ManPtr& BeSpeller, BaseDam& tDam);
    int Spell_ToHealChangeHeal_All(const ManPtr& BeHealer, int HowHeal);
    int Spell_BeAddBuffChangeBuff_All(const ManPtr& Buffer, const ManPtr& BeBuffer, BuffSlot whichBuff,
                                      int how);
    void Spell_FightStart_One(const SkillPtr& tSkill, const ManPtr& tMan);
    void Spell_EveryTime_One(const SkillPtr& tSkill, const ManPtr& tMan);
    void Spell_AfterDam_One(const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                            BaseDam& tDam);
    void Spell_AfterBeDam_One(const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                              BaseDam& tDam);
    int Spell_ToDamChangeDam_One(const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                                 BaseDam& tDam);
    int Spell_BeDamChangeDam_One(const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                                 BaseDam& tDam);
    void Spell_AfterKill_One(const SkillPtr& tSkill, const ManPtr& tMan);
    void Spell_AfterSpellBig_One(const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                                 BaseDam& tDam);
    void Spell_WhenEnemyAtt_One(const SkillPtr& tSkill, const ManPtr& Speller, const ManPtr& BeSpeller,
                                BaseDam& tDam);
    int Spell_ToHealChangeHeal_One(const SkillPtr& tSkill, const ManPtr& BeHealer, int HowHeal);
    int Spell_BeAddBuffChangeBuff_One(const SkillPtr& tSkill, const ManPtr& Buffer, const ManPtr& BeBuffer,
                                      BuffSlot whichBuff, int how);

    // Skill learning: the one way any fighter receives a skill (combat/learning.cpp).
    void LearnSkill(const ManPtr& tMan, const SkillPtr& tSkill);
    // LearnSkill with the fighter's last skill of that name already found (`owned`, or null when none);
    // returns the record the fighter now holds.
    SkillPtr LearnSkillOnto(const ManPtr& tMan, const SkillPtr& owned, const SkillPtr& tSkill);

    // Roster and boss prerequisites (progression/roster.cpp).
    void FirstSet_AllMan();
    void FirstSet_BuyBoss_needMan();
    // The portrait picture of a roster entry: minion sprite i below 197, else boss sprite i - 197.
    std::string portraitOf(int entry) const;

    // Enemy line-ups and enemy generation (progression/enemies.cpp).
    void FirstSetEnemySet_All();
    void beforeFight_SetE();
    void SetLittleBoss();
    void SetBoss();
    // The line-up row of the world being played; nullptr when it is not loaded.
    const std::array<std::int32_t, 5>* currentLineUp() const {
        if (whichWorld == 1 || whichWorld == 2) {
            const auto index = static_cast<std::size_t>(whichWorld - 1);
            return index < tEnemySet_All_OtherWorld.size() ? &tEnemySet_All_OtherWorld[index] : nullptr;
        }
        if (tMap_Select < 0 || static_cast<std::size_t>(tMap_Select) >= tEnemySet_All.size()) return nullptr;
        return &tEnemySet_All[static_cast<std::size_t>(tMap_Select)];
    }

    // Learn pools, offers and the removal window (progression/learn_pools.cpp, offers.cpp, removal.cpp).
    void FirstSet_AllLearnSkill();
    void FirstSet_AllLearnSkill_E();
    void FirstSet_AllLearnSkill_Legend();
    void FirstSet_AllLearnSkill_deleteChengZhangSkill();
    void show_Learn();
    void makeLearnSkill();
    SkillPtr tGiveLearnSkill(const ManPtr& tMan);
    SkillPtr tGiveLearnSkill_E(const ManPtr& tMan);
    SkillPtr tGiveLearnSkill_Legend(const ManPtr& tMan);
    bool check_tGiveLearnSkillMaxLv(const ManPtr& tMan, const SkillPtr& tSkill) const;
    bool check_tGiveLearnSkill_ifHaveSame(const SkillPtr& tSkill, int isWhich) const;
    int get_tGiveLearnSkillLv(const ManPtr& tMan, const SkillPtr& tSkill) const;
    void click_LearnSkill(int which);
    void show_DestroySkill();
    std::vector<int> getRandomNeed(int getHow, int maxLength);
    void Add_OneDestroySkill(const SkillPtr& tSkill, int isWhich);
    void click_DestroySkill_ShowSkillInfo(SkillInfo_SelfUI& tImage, const SkillPtr& tSkill);
    void click_CloseShowDestroySkill();
    void cleanDestroyAllSkill();

    // Worlds and maps: the map panel, browsing, the world chooser, the main screen's windows closed
    // (progression/worlds.cpp).
    void show_MapName();
    void show_SelectWorldName();
    void click_Map_Add();
    void click_Map_Min();
    void click_World();
    void close_AllMainScene();
    void click_SelectWorld();
    void click_SelectWorld_Select(int which);
    void show_selectWorld_whichSelected();
    // Gold and fragments in the main screen's top bar.
    void show_MainCurrencies();

    // Training (progression/training.cpp).
    void FirstSet_XunLianMaxLv();
    void SetXunLianPrice();
    void click_showXunLian();
    // A level of training line `which` bought (false, with the news, when none could be).
    bool buyTraining(int which);

    // The roster window and its purchases (progression/roster_window.cpp).
    void click_ShowBuyMan();
    void show_BuyMan();
    void Add_BuyManOne(int which);
    void show_Gold_buyMan();
    void click_BuyMan_One(int which);
    void show_BuyMan_Info();
    void click_BuyOrUsed(int which);
    void show_BuyMan_Minion();
    void show_BuyMan_Boss();
    // The purchase the minion's and the boss's confirmation windows ask for: false when nothing was bought.
    bool buyShownMinion();
    bool buyShownBoss();
    void click_BuyMan_Minion_No();
    void click_BuyMan_Boss_No();
    void click_CloseShowBuyMan();

    // Equipment catalogue (equipment/forging_lists.cpp) and the workshop: its window (workshop.cpp),
    // wearing (wearing.cpp), forging and extra skills (forging.cpp), salvage (salvage.cpp).
    void FirstSet_Equip_canBuy_All();
    void FirstSet_Equip_canBuy_EveryStar();
    void click_CloseShowAllEquipBtn();
    void show_All_u_Equip();
    void Add_OneEquip(const EquipPtr& tEquip);
    void cleanAllEquipBtn();
    void showMan_ShuXing_Equip(const ManPtr& tMan);
    void show_how_EquipSuiPian();
    void click_Equip_ShowEquipInfo(const EquipPtr& tEquip);
    void click_Equip_ShowEquipInfo_tInEquip(int which);
    void click_CloseShowEquipInfo();
    void click_Equip_equipInOrOut();
    void tEquip_In(const EquipPtr& tEquip);
    void tEquip_Out(const EquipPtr& tEquip);
    void click_CloseShow_MakeEquip();
    void click_GetEquip_DaZao();
    void GetEquip_AD();
    void setNewEquip_ShuXing_Skill(const EquipPtr& tEquip);
    void setNewEquip_getSkill(const EquipPtr& tEquip);
    void click_show_FenJieEquip();
    void click_CloseShow_FenJieEquip();
    int fenJieCanGetHowSuiPian() const;
    void click_FenJieEquip_OK();
    // The forging list that a grade draw r in [0, 1000) picks: for forging (every grade) and for the advert
    // item (two stars or more).
    const std::vector<EquipPtr>& forgeGradeList(int r) const;
    const std::vector<EquipPtr>& advertGradeList(int r) const;
    // The picture of an item: sprite_Equip at its Id, empty when the table has none.
    std::string equipPicture(const BaseEquip& tEquip) const;

    // The energy at which a fighter releases its big attack: a full energy bar.
    static constexpr std::int32_t kBigAttackEnergy = 1000;

    // Fight loop and clocks (combat/fight_loop.cpp).
    void click_StartFight();
    void beforeFight_SetU();
    void StartFight();
    ManPtr GetThe_DuiShou(const ManPtr& tMan) const;
    void OneAttack(const ManPtr& Atter, const ManPtr& BeAtter);
    void OneDuDam(const ManPtr& BeDuer, const ManPtr& MakeDuer);
    void click_GiveUp();
    void FightWin();
    void FightLose();
    void TimeByTime_Attack(const ManPtr& Atter, const ManPtr& BeAtter);
    void TimeByTime_GetEnergy(const ManPtr& tMan);
    void TimeByTime_minXuanYunTime(const ManPtr& tMan);
    void TimeByTime_DuDam(const ManPtr& BeDuer, const ManPtr& MakeDuer);
    // The fighters the fight clocks act on, held from a fight's start to the next one's: a clock names its
    // fighters by these slots, so a clock step copies no fighter handle. A fighter handed to a clock that is
    // not one of the fight's two waits among the guests until the next fight starts.
    std::array<ManPtr, 2> clockMen{};
    std::deque<ManPtr> clockGuests;
    const ManPtr& clockSeat(const ManPtr& man);
    void Start_TianLei();
    void TimeByTime_TianLei();
    void TimeByTime_FightTime();
    void show_FightTime();
    // What every delayed callback of a fight captures, and whether that fight is still the current one.
    struct FightStamp {
        std::int32_t enemyLv;
        std::uint64_t serial;
    };
    FightStamp fightStamp() const { return {EnemyLv, fightSerial}; }
    bool isCurrentFight(const FightStamp& stamp) const {
        return stamp.enemyLv == EnemyLv && stamp.serial == fightSerial;
    }
    // The one place a fight's delayed callbacks are scheduled: `act` runs after `delay` seconds only while
    // the fight it was scheduled in is still the current one.
    template <class F>
    void waitInFight(double delay, F&& act) {
        svc.timer.Wait(delay, [this, stamp = fightStamp(), act = std::forward<F>(act)]() mutable {
            if (isCurrentFight(stamp)) act();
        });
    }

    // The fight timeline and its page (combat/timeline.cpp; its clock TimeByTime_Timeline in fight_loop.cpp).
    void bindTimelineWidgets();
    void startTimeline();
    void TimeByTime_Timeline();
    void recordTimelineSample();
    void markTimeline(const ManPtr& tMan, FightMarkKind kind);
    void click_show_Timeline();
    void show_Timeline();

    // At a fight's end: hides its projectiles and bursts and fades a fallen fighter's portrait; at a
    // fight's start: both portraits whole again (combat/fight_effects.cpp).
    void hideFightEffects();
    void resetPortraits();

    // Portrait frames and the elite and boss announcements (combat/announcements.cpp).
    void bindRankWidgets();
    void show_EnemyRank(EnemyRank rank);

    // The offer cards' name, category and legendary look (progression/offer_cards.cpp).
    void bindOfferCards();
    void show_OfferCards();
    void bindOfferOdds();

    // The odds of the offer (progression/offer_odds.cpp), computed by the host off the game's thread and
    // handed in here on it. showOdds is the setting (saved; on unless turned off); offerSerial names the
    // offer on the cards (a new one at every draw, so figures for an earlier offer are refused);
    // offerOdds holds the percentages of the three offers and of no new skill, -1 while pending.
    bool showOdds = true;
    std::uint64_t offerSerial = 0;
    std::array<int, 4> offerOdds{-1, -1, -1, -1};
    // Whether the learn window is open with an offer waiting for the player's choice.
    bool offerAwaitsChoice() const;
    void receiveOfferOdds(std::uint64_t serial, const std::array<int, 4>& percents);
    void show_OfferOdds();

    // Fight speed and pause (combat/fight_speed.cpp). click_FightSpeed takes the button's index: 0 for x1,
    // 1 for x2, 2 for x4. fightSteps is what the host runs per frame: 1 outside a fight, 0 while paused.
    void loadFightSpeed();
    void click_FightSpeed(int which);
    void click_PauseFight();
    void show_FightSpeed();
    int fightSteps() const;

    // The ceiling of what one fight keeps in flight (combat/flight.cpp), far above what play reaches.
    // canLaunch decides, in one place, whether something that can multiply (an attack, a big attack, a
    // timed change, a one-shot step) may start: at the ceiling it may not; the first refusal of a fight is
    // logged, and the `attacks` refused with an owner are counted in its statistics ("飞行上限").
    // flightTicket counts an item that was let through, or one that only replaces itself (a periodic step).
    static constexpr int kMaxInFlight = 4000;
    Handle<FlightLoad> flightLoad = makeHandle<FlightLoad>();

    // The spending of "生命溢击" banks (skills/heal_debuff_modifiers.cpp): a heal that one of its blows
    // causes spends inside that blow. Spendings nest at most kMaxOverflowNesting deep; a deeper heal only
    // banks, and the spending under way goes on with it. At most kMaxOverflowBlowsPerInstant blows land at
    // one instant of the game clock; the rest of a bank waits for its owner's next heal at a later instant.
    // After kMaxOverflowBlowsPerFight blows in one fight, banks only fill.
    struct OverflowStrikes {
        int depth = 0;
        std::int64_t instant = -1;
        int blows = 0;
        FightStamp fight{0, 0};
        int fightBlows = 0;
    };
    static constexpr int kMaxOverflowNesting = 64;
    static constexpr int kMaxOverflowBlowsPerInstant = 10000;
    static constexpr int kMaxOverflowBlowsPerFight = 100000;
    OverflowStrikes overflowStrikes;
    bool canLaunch(const ManPtr& owner, int attacks = 1);
    FlightTicket flightTicket();
    // The records of hits in flight (damage records, flight seats) come from this pool (combat/flight.cpp).
    Handle<HitPool> hitPool = makeHandle<HitPool>();
    DamPtr newFlyingDam();

    // Damage, healing and stat changes (combat/damage.cpp, combat/stats.cpp).
    void CostHP(const ManPtr& Coster, const ManPtr& Damer, const BaseDam& tDam);
    void HealHP(const ManPtr& Healer, int healHow);
    void ChangeEnergy(const ManPtr& tMan, int how);
    void ManAttackOtherMan(const ManPtr& tAtter, const ManPtr& tBeAtter, const DamPtr& tDam);
    void ManAttackOtherMan_BigAtt(const ManPtr& tAtter, const ManPtr& tBeAtter, const DamPtr& tDam);
    void change_HPMax(const ManPtr& tMan, int how);
    void change_Power(const ManPtr& tMan, int how);
    void change_Crt(const ManPtr& tMan, int how);
    void change_Evd(const ManPtr& tMan, int how);
    void change_AttCD(const ManPtr& tMan, int how);
    void change_XuanYun(const ManPtr& tMan, double how);
    void change_Buff(const ManPtr& tMan, BuffSlot whichbuff, int how);
    void change_Power_InTime(const ManPtr& tMan, int how, double howTime);
    void change_AttCD_InTime(const ManPtr& tMan, int how, double howTime);
    void change_Crt_InTime(const ManPtr& tMan, int how, double howTime);
    void change_Evd_InTime(const ManPtr& tMan, int how, double howTime);
    void change_Buff_InTime(const ManPtr& tMan, BuffSlot whichbuff, int how, double howTime);
    void change_HPMax_Main(const ManPtr& tMan, int how);
    int getTFinalHow(int which, int how, const ManPtr& tMan);
    int canGetHow(int which, int how, const ManPtr& tMan, int howShuXingNow);

    // Damage statistics and their window (combat/census.cpp).
    void Fight_Add_OneDamageCensus(BaseDamageCensus tDC, int who);
    // The same for a source whose interned id is known (censusSourceId), with no entry built: the line
    // gets the name and label only when it is new.
    void addCensusLine(int sourceId, const std::string& name, int amount, std::int32_t type,
                       std::string_view otherInfo, int who);
    void addDamageConsus_Attack(int howDam, int who);
    void addDamageConsus_Du(int howDam, int who);
    void addDamageConsus_BigSkill(int howDam, int who);
    void click_show_DamageCensus();
    void click_changeCensus_UE(int which);
    void click_show_DamageCensus_012(int which);
    void click_CloseShow_DamageCensus();
    void clean_JM_DamageCensus();
    void Add_JM_DamageCensus(const BaseDamageCensus& tDC);
    void change_CensusBtnColor(int which);
    // Back from the timeline page to the lists (combat/census.cpp).
    void showCensusLists();

    // Fight codes in the game (combat/fight_replay.cpp). lastFightCode is the code of the last fight, empty
    // when none was fought or it cannot be played again; show_FightCode fills the statistics window's code
    // row and click_Copy_FightCode puts the code on the clipboard. replayFight puts a code's fighters in the
    // fight in place of the run's, ready to start (the caller has set the clock and the gameplay stream to
    // the code's); the fight then ends without rewards, saving or a next offer (endReplay), and on the next
    // tick the run's fighters and windows come back and the statistics open (finishReplay).
    std::string lastFightCode() const;
    void show_FightCode();
    void click_Copy_FightCode();
    void replayFight(const FightStart& start);
    void endReplay(bool won);
    void finishReplay();

    // Fight presentation and the skill-list window (combat/presentation.cpp); showFighter shows every bar,
    // counter and stat text of a fighter's side.
    void show_Hp(const ManPtr& tMan);
    void show_Energy(const ManPtr& tMan);
    void show_GuanQia();
    void show_Buffs(const ManPtr& tMan, BuffSlot whichbuff);
    void show_ShuXings(const ManPtr& tMan, int which, const std::string& tSay);
    void showFighter(const ManPtr& tMan);
    void show_TMP_InMan(const ManPtr& tMan, const std::string& tSay, bool isCrt, DamKind isWhichText);
    void show_DamBoom_InMan(const ManPtr& tMan, bool ifBig);
    // A short shake of the struck side's portrait.
    void shakePortrait(int side);
    void show_News(const std::string& tNews);
    void click_show_ManAllSkill();
    void show_ManAllSkill(const ManPtr& tMan);
    void showMan_ShuXing(const ManPtr& tMan);
    void Add_ManOneSkillInfo(const ManPtr& tMan, const SkillPtr& tSkill);
    void click_Skill_ShowSkillInfo(const SkillPtr& tSkill);
    void cleanManAllSkill();
    void click_CloseShowManAllSkill();

    // Rewarded adverts: start-up, the map-start bonus, the re-roll, the equipment advert with its clock,
    // and the load entry points (ads/).
    void FirstSet_ADS();
    void Show_Image_FirstADS();
    void click_show_AD_RandomLearn();
    void show_text_if_HaveWatchAd_ReadomLearn();
    void click_show_AD_GetGold();
    void show_btn_AD_GetGold();
    void TimeByTime_AD_GetGold();
    static std::string transformIntToTimeString(int how);
    void vel_load_AD_FirstAD();
    void vel_load_AD_RandomLearn();
    void vel_load_AD_GetGold();
    // The map-start offer's chance, in percent, of paying without the advert.
    int firstAdsSkipChance() const;

private:
    Services svc;

    // Big attacks of one fighter running inside each other (combat/damage.cpp): how deep the chain is,
    // and whether a release was held back because the chain reached its limit; one entry for each fighter
    // with a chain under way (rarely more than the two of the fight, so a list).
    struct BigAttackChain {
        const BaseMan* man = nullptr;
        int depth = 0;
        bool held = false;
    };
    static constexpr int kMaxBigAttackNesting = 8;
    std::vector<BigAttackChain> bigAttackChains;

    void bindWidgets();
    void bindFightWidgets();
    void bindProgressionWidgets();
    // The purchase both roster windows confirm (progression/roster_window.cpp).
    bool buyRosterEntry(int s);
    void bindShellWidgets();
    // Whether a title colour chain is scheduled: a restart while one runs (a give-up between fights) would
    // otherwise add a second chain each time.
    bool titleChainAlive = false;
    // The title colour tick: one step of every channel, then the next tick, unless a fight runs.
    void titleColourTick();
    // The keys and values a save writes, in their order (the time stamp and the equipment text last).
    std::vector<std::pair<std::string, platform::PrefValue>> saveEntries();
    void noteSaveFault(std::exception_ptr fault);
    void bindWorldWidgets();
    void bindRosterWidgets();
    // Shows the price or the state of grid entry `which` ("未知", "当前", "选用" or its price).
    void show_BuyManEntry(int which);
    void bindEquipmentWidgets();
    // Forging's steps 5 to 7: a clone of a random entry of the list with its extra skills, into the bag.
    void giveNewEquip(const std::vector<EquipPtr>& list);
    // After a wear, take-off or salvage of a worn item: the fighter rebuilt with what is worn now.
    void rebuildFighterWithEquipment();
    void bindAdWidgets();
    // One step of the one-second advert clock, then the next; adClockStep counts a second only when the
    // wall clock has passed one since adClockCounted, so the clock keeps real time at every fight speed.
    void scheduleAdClockStep();
    void adClockStep();
    std::int64_t adClockCounted = 0;
    bool adClockRunning = false;
    SkillPtr drawFrom(const std::vector<SkillPtr>& pool, const ManPtr& tMan);
};
