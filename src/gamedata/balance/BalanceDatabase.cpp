/*
 * Builds the balance rows of the hangars from loaded tables and answers lookups by hangar, floor,
 * level or mission. There are two sets, default and tutorial, each built once on first use, and
 * `instance` points to the one in use. Initialize chooses between them by the number of rockets
 * launched, and a lookup for a hangar that the current set lacks switches the game to the default
 * set. Work area rows are all made in the constructor, while mission rows past the prebuilt ones
 * are added when asked for.
 */
#include "gamedata/balance/BalanceDatabase.h"

#include "engine/core/Format.h"
#include "engine/core/SideBySide.h"
#include "foundation/Collections.h"

namespace {

constexpr int TutorialRocketCount = 2;
constexpr int PrebuiltMissionCount = 15;

// Not owned: it points to one of the two static sets or to one that a caller passed to Initialize.
BalanceDatabase* instance = nullptr;
BalanceDatabase::RocketCount rocketCount;

int RocketsLaunched() {
    // Without a counter the answer is 0, which counts as being in the tutorial.
    return rocketCount ? rocketCount() : 0;
}

/// Reports a lookup in a set that lacks the hangar, with all that decided which set was in use.
struct BalanceDatabaseException : std::runtime_error {
    BalanceDatabaseException(std::string_view operation, HangarId hangar, int floor, int level, bool isTutorial)
        : runtime_error(Engine::Format("{0} not found {1}, floor={2}, level={3}. IsTutorial={4}, "
                                       "MainTutorialInProgress={5}, RocketsLaunched={6}",
                                       operation, hangar, floor, level, isTutorial,
                                       BalanceDatabase::MainTutorialInProgress(), RocketsLaunched())) {}
};

template <class Record>
const Record* FindRow(const std::vector<Record>& table, HangarId hangar) {
    // The pointer returned leads into the table itself, so it holds only while that table is
    // neither changed nor moved.
    const auto found = std::ranges::find(table, hangar.ToString(), &Record::hangarId);
    return found == table.end() ? nullptr : &*found;
}

/// Every level of one floor, each from the band that covers it and from the level below.
template <class T, class Band, class BaseValues>
LevelBalanceEntry<T> BuildLevels(const std::vector<Band>& bands, const BaseValues& baseValues, int floor) {
    LevelBalanceEntry<T> levels;
    // Each row is made from a pointer to the last, which therefore must not move.
    levels.reserve(T::MAX_LEVEL + 1);
    for (auto band = bands.begin(); band != bands.end(); ++band) {
        // A band ends where the next begins: with bands from 0 and 25, the first covers 0 to 24.
        // The last one runs to MAX_LEVEL inclusive.
        const int end = std::next(band) == bands.end() ? T::MAX_LEVEL + 1 : std::next(band)->level;
        for (int level = band->level; level < end; ++level) {
            // The level must equal the number of rows so far, as rows are found by position. Bands
            // starting at 0, 50 and 25 fail here: the first fills 0 to 49, the second is empty,
            // and the third starts at 25 when 50 rows exist.
            if (level != std::ssize(levels) || level > T::MAX_LEVEL) {
                throw Engine::DataError(fmt::format("The bands must cover levels 0 to {} in order.", T::MAX_LEVEL));
            }
            const T* previous = levels.empty() ? nullptr : &levels.back();
            if constexpr (std::same_as<T, EngineerBalance>) {
                levels.emplace_back(floor, level, *band, baseValues, previous);
            } else {
                levels.emplace_back(level, *band, baseValues, previous);
            }
        }
    }
    return levels;
}

/// A hangar whose rows fail is logged and left out.
template <class T, class Band, class BaseValues>
void BuildWorkArea(HangarBalanceCache<T>& cache, HangarId hangar, int floorCount, const std::vector<Band>& bands,
                   const std::vector<BaseValues>& baseTable) {
    const BaseValues* baseValues = FindRow(baseTable, hangar);
    try {
        FloorBalanceEntry<T> floors;
        for (int floor = 0; floor < floorCount; ++floor) {
            // A hangar without base values still gets its entry, with an empty list of levels for
            // each floor.
            floors.push_back(baseValues ? BuildLevels<T>(bands, *baseValues, floor) : LevelBalanceEntry<T>());
        }
        cache.Add(hangar, std::move(floors));
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to create {}. {}", Engine::TypeName(typeid(T)), error.what());
    }
}

template <class T>
void MeasureCrew(const HangarBalanceCache<T>& cache, int& maxWorkers, std::vector<int>& increaseLevels) {
    const auto sizes = EnumerableExtensions::DistinctBy(cache.GetFirstHangarAndFirstFloorValues(), &T::WorkerCount);
    maxWorkers = EnumerableExtensions::MaxBy(sizes, &T::WorkerCount).WorkerCount();
    // The list is a static member shared by both sets, so building the second one would otherwise
    // append to the levels of the first.
    increaseLevels.clear();
    std::ranges::transform(sizes, std::back_inserter(increaseLevels), &T::WorkerLevel);
}

} // namespace

BalanceDatabase& BalanceDatabase::Instance() {
    if (!instance) {
        // Reached when nothing was initialized beforehand. The counter is passed as a copy, so
        // storing it again does no harm.
        Initialize(rocketCount);
    }
    return *instance;
}

void BalanceDatabase::Initialize(RocketCount rocketsLaunched) {
    // Stored before the choice below, because MainTutorialInProgress reads it.
    rocketCount = std::move(rocketsLaunched);
    // The default set is built in any case, so that the game does not stall when the tutorial gives way.
    BalanceDatabase& defaultSet = GenerateDefault();
    Initialize(MainTutorialInProgress() ? GenerateTutorial() : defaultSet);
}

void BalanceDatabase::Initialize(BalanceDatabase& database) {
    // Only the address is kept, so the database must outlive every later use of Instance.
    instance = &database;
}

BalanceDatabase& BalanceDatabase::GenerateDefault() {
    // Lives until the program ends, so row pointers taken from this set stay valid after the game
    // switches to the other. If loading throws, the next call tries again.
    static BalanceDatabase defaultBalance(BalanceTableSet::Load(false));
    return defaultBalance;
}

BalanceDatabase& BalanceDatabase::GenerateTutorial() {
    static BalanceDatabase tutorialBalance(BalanceTableSet::Load(true));
    return tutorialBalance;
}

bool BalanceDatabase::MainTutorialInProgress() {
    return RocketsLaunched() < TutorialRocketCount;
}

// The other members are built from `tables`, since `newTables` has been moved from by then. That
// works only while the class declares `tables` before them.
BalanceDatabase::BalanceDatabase(BalanceTableSet newTables)
    : tables(std::move(newTables)), hangars(tables.gameBaseValues),
      superWorkers(tables.superWorkerConfigs, tables.superWorkerTeams) {
    LoadAllBalances();
}

void BalanceDatabase::LoadAllBalances() {
    // Each hangar's rows of each kind are built side by side: they only read the tables, and each goes into its own
    // place. That takes a quarter of a million rows from the start of every session.
    std::vector<std::function<void()>> jobs;
    for (const HangarBalance& balance : GetAllHangarsBalance()) {
        // The tutorial set holds rows for the first hangar alone; asking it for another hangar's
        // work areas makes Find fall back to the default set.
        if (const HangarId hangar = balance.HangarId(); !IsTutorial() || hangar == HangarId::FirstHangar) {
            jobs.emplace_back([this, hangar] {
                BuildWorkArea(engineers, hangar, MaximumFloors, tables.engineerCommon, tables.engineerBaseValues);
            });
            jobs.emplace_back([this, hangar] {
                // Deliverers and elevators have a single floor per hangar, which is why their
                // lookups pass floor 0.
                BuildWorkArea(deliverers, hangar, 1, tables.delivererCommon, tables.delivererBaseValues);
            });
            jobs.emplace_back([this, hangar] {
                BuildWorkArea(elevators, hangar, 1, tables.elevatorCommon, tables.elevatorBaseValues);
            });
            // Mission levels count from 0, so asking for number 14 creates all 15.
            jobs.emplace_back([this, hangar] { GetGameBalance(hangar, PrebuiltMissionCount - 1); });
        }
    }
    Engine::RunSideBySide(jobs.size(), [&jobs](std::size_t index) { jobs[index](); });
    // What the jobs logged is heard now, in the frame that built the set.
    Engine::Log::Deliver();
    // Has to wait for the jobs, as it reads the rows they made. The results are static, so the set
    // built last decides them.
    MeasureCrew(engineers, EngineerBalance::MaxEngineerWorkers, EngineerBalance::EngineerWorkerCountIncreaseLevels);
    MeasureCrew(deliverers, DelivererBalance::MaxDelivererWorkers,
                DelivererBalance::DelivererWorkerCountIncreaseLevels);
}

template <class T>
const T* BalanceDatabase::Find(HangarBalanceCache<T> BalanceDatabase::* cache, std::string_view operation,
                               HangarId hangar, int floor, int level) const {
    // Levels above the highest get the highest level's row.
    level = std::min(level, T::MAX_LEVEL);
    if ((this->*cache).Contains(hangar)) {
        return (this->*cache).Find(hangar, floor, level);
    }
    Engine::Log::Exception("BalanceDatabase", BalanceDatabaseException(operation, hangar, floor, level, IsTutorial()));
    // Changes the set for the whole game, although this method is const: later calls through
    // Instance get the default set too. The lookup is then repeated there once, with no further
    // check for the hangar.
    Initialize(GenerateDefault());
    return (instance->*cache).Find(hangar, floor, level);
}

const EngineerBalance* BalanceDatabase::GetEngineerBalance(HangarId hangar, int floor, int level) const {
    return Find(&BalanceDatabase::engineers, "GetEngineerBalance", hangar, floor, level);
}

const ElevatorBalance* BalanceDatabase::GetElevatorBalance(HangarId hangar, int level) const {
    return Find(&BalanceDatabase::elevators, "GetElevatorBalance", hangar, 0, level);
}

const DelivererBalance* BalanceDatabase::GetDelivererBalance(HangarId hangar, int level) const {
    return Find(&BalanceDatabase::deliverers, "GetDelivererBalance", hangar, 0, level);
}

const IWorkAreaBalance* BalanceDatabase::GetWorkAreaBalance(HangarId hangar, Workstation workstation, int floor,
                                                            int level) const {
    switch (workstation) {
    case Workstation::Platform: return GetEngineerBalance(hangar, floor, level);
    case Workstation::Elevator: return GetElevatorBalance(hangar, level);
    case Workstation::Deliverer: return GetDelivererBalance(hangar, level);
    }
    return nullptr;
}

const GameBalance* BalanceDatabase::GetGameBalance(HangarId hangar, int missionLevel) {
    // Checked before the level, so a hangar without missions throws even for a negative level,
    // which otherwise gives null.
    if (!tables.gameCommon.contains(hangar)) {
        throw Engine::InvalidOperation(fmt::format("There are no missions for the hangar {}.", hangar));
    }
    if (missionLevel < 0) {
        return nullptr;
    }
    // The first missions of all hangars are built side by side.
    const std::scoped_lock lock(missionsLock);
    // A deque does not move its elements when it grows at the end, so pointers returned earlier
    // stay valid, as does the one to the previous row used below.
    std::deque<GameBalance>& rows = missions[hangar];
    // Each row needs the one before it, so gaps are filled in order: with 15 rows present, asking
    // for mission 17 adds 15, 16 and 17.
    for (int mission = static_cast<int>(rows.size()); mission <= missionLevel; ++mission) {
        const GameBaseValuesCSV* baseValues = FindRow(tables.gameBaseValues, hangar);
        if (!baseValues) {
            throw Engine::InvalidOperation(fmt::format("There are no base values for the hangar {}.", hangar));
        }
        rows.emplace_back(EnumerableExtensions::ElementAtOrLast(tables.gameCommon.at(hangar), mission), *baseValues,
                          rows.empty() ? nullptr : &rows.back(), mission);
    }
    return &rows[static_cast<std::size_t>(missionLevel)];
}

std::string HangarIdExtensions::ToLocalizedName(HangarId hangar) {
    // Asks the set in use, building it if this is the first call. An id without a balance throws
    // instead of giving an empty name.
    if (const HangarBalance* balance = BalanceDatabase::Instance().GetHangarBalance(hangar)) {
        return balance->LocalizedHangarName();
    }
    throw std::out_of_range(fmt::format("There is no hangar {}.", hangar));
}
