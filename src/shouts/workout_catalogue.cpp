/*
 * Keeps the preset workouts as short lists of shouts and serves them in two ways.
 * defaultFrequencies spreads one workout's list over a full row with a place for each shout of the
 * catalogue, while fillWorkoutCatalogue copies the names and their count into the app state.
 * workoutName reads that copy and not the table, so it has names to give only after the fill. A
 * workout's id is its position in the table throughout.
 */
#include "shouts/workout_catalogue.hpp"

#include "core/table_index.hpp"
#include "shouts/shout_catalogue.hpp"

namespace vantora {

namespace {

// Every preset workout in id order, with each shout whose default is not 0
// as (shout id, frequency).
const std::vector<WorkoutDef>& workouts() {
    // Both ids are positions: a row put in the middle renumbers the workouts after it, and a
    // change of order in kShouts changes what the pairs mean ({45, 5} is "One-Two" at frequency
    // 5). Frequencies are weights against each other. In "Karate: Basic Kicks and Exercises" they
    // add up to 54, so the eight exercises at 1 each get 8 of 54 draws. The pool counts nothing
    // above 9, so a higher number here would have no more effect than 9.
    static const std::vector<WorkoutDef> table{
        {"Bells Only", {}},
        {"Punching Combinations", {{0, 4}, {1, 7}, {2, 7}, {3, 4}}},
        {"Punching Combinations with Movement",
         {{0, 4}, {1, 7}, {2, 7}, {3, 4}, {38, 3}, {40, 3}}},
        {"Punching Combinations, Movement#and Punches",
         {{0, 4}, {1, 7}, {2, 7}, {3, 4}, {23, 2}, {24, 2}, {25, 3}, {26, 2}, {27, 2}, {28, 3},
          {29, 2}, {38, 3}, {40, 3}}},
        {"Punching Combinations, Movement#and Exercises",
         {{0, 4}, {1, 7}, {2, 7}, {3, 4}, {30, 1}, {31, 1}, {32, 1}, {33, 1}, {34, 1}, {35, 1},
          {36, 1}, {37, 1}, {38, 2}, {40, 2}}},
        {"Punching Combinations, Movement,#Punches and Exercises",
         {{0, 4}, {1, 7}, {2, 7}, {3, 4}, {23, 2}, {24, 2}, {25, 3}, {26, 2}, {27, 2}, {28, 3},
          {29, 2}, {30, 1}, {31, 1}, {32, 1}, {33, 1}, {34, 1}, {35, 1}, {36, 1}, {37, 1},
          {38, 3}, {40, 3}}},
        {"Karate: Basic Kicks", {{10, 2}, {11, 4}, {14, 4}, {15, 2}, {16, 4}, {44, 1}}},
        {"Karate: Advanced Kicks",
         {{10, 2}, {11, 5}, {14, 5}, {15, 3}, {16, 3}, {17, 2}, {18, 2}, {44, 1}}},
        {"Karate: Punching Combinations and#Basic Kicks",
         {{0, 4}, {1, 7}, {2, 7}, {3, 4}, {10, 2}, {11, 5}, {14, 5}, {15, 3}, {16, 5}, {44, 1}}},
        {"Karate: Punching Combinations and#Advanced Kicks",
         {{0, 4}, {1, 7}, {2, 7}, {3, 4}, {10, 2}, {11, 5}, {14, 5}, {15, 2}, {16, 5}, {17, 2},
          {18, 2}, {44, 1}}},
        {"Karate: Basic Kicks and Exercises",
         {{10, 8}, {11, 9}, {14, 9}, {15, 8}, {16, 9}, {30, 1}, {31, 1}, {32, 1}, {33, 1},
          {34, 1}, {35, 1}, {36, 1}, {37, 1}, {44, 3}}},
        {"Karate: Advanced Kicks and#Exercises",
         {{10, 7}, {11, 9}, {14, 9}, {15, 7}, {16, 9}, {17, 6}, {18, 6}, {30, 1}, {31, 1},
          {32, 1}, {33, 1}, {34, 1}, {35, 1}, {36, 1}, {37, 1}, {44, 3}}},
        {"Thai Boxing",
         {{0, 4}, {1, 7}, {2, 7}, {3, 4}, {11, 3}, {12, 4}, {13, 4}, {19, 2}, {20, 1}, {21, 2},
          {22, 1}, {23, 2}, {24, 2}, {25, 2}, {26, 2}, {27, 2}, {28, 2}, {29, 1}}},
        {"Thai Boxing and Exercises",
         {{0, 5},  {1, 8},  {2, 8},  {3, 5},  {11, 4}, {12, 6}, {13, 6}, {19, 3}, {20, 1}, {21, 3},
          {22, 1}, {23, 3}, {24, 3}, {25, 3}, {26, 3}, {27, 3}, {28, 3}, {29, 2}, {30, 1}, {31, 1},
          {32, 1}, {33, 1}, {34, 1}, {35, 1}, {36, 1}, {37, 1}, {38, 3}, {39, 3}, {40, 3}}},
        {"Mixed Martial Arts",
         {{0, 4},  {1, 7},  {2, 7},  {3, 4},  {10, 1}, {11, 3}, {12, 4}, {13, 4},
          {19, 2}, {21, 3}, {22, 1}, {23, 2}, {24, 2}, {25, 2}, {26, 2}, {27, 2},
          {28, 2}, {29, 1}, {38, 1}, {39, 1}, {40, 1}, {41, 2}, {42, 2}}},
        {"Mixed Martial Arts and#Exercises",
         {{0, 5},  {1, 8},  {2, 8},  {3, 5},  {10, 2}, {11, 4}, {12, 5}, {13, 5},
          {19, 3}, {21, 4}, {22, 1}, {23, 3}, {24, 3}, {25, 3}, {26, 3}, {27, 3},
          {28, 3}, {29, 1}, {30, 1}, {31, 1}, {32, 1}, {33, 1}, {34, 1}, {35, 1},
          {36, 1}, {37, 1}, {38, 1}, {39, 1}, {40, 1}, {41, 3}, {42, 3}}},
        {"Boxing: Combination Drill",
         {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {38, 1}, {40, 1}, {45, 5}, {46, 5},
          {47, 5}, {48, 4}, {49, 4}, {50, 4}, {51, 4}}},
        {"Boxing: Combination Drill and#Exercises",
         {{0, 3},  {1, 3},  {2, 3},  {3, 3},  {4, 3},  {5, 3},  {30, 1}, {31, 1},
          {32, 1}, {33, 1}, {34, 1}, {35, 1}, {36, 1}, {37, 1}, {38, 1}, {40, 1},
          {45, 8}, {46, 9}, {47, 9}, {48, 8}, {49, 8}, {50, 8}, {51, 8}}},
        {"Kick Boxing: Combination Drill",
         {{0, 2},  {1, 2},  {2, 2},  {3, 2},  {4, 2},  {5, 2},  {10, 2}, {11, 3},
          {14, 2}, {15, 2}, {16, 3}, {17, 1}, {18, 1}, {38, 1}, {40, 1}, {45, 5},
          {46, 5}, {47, 5}, {48, 4}, {49, 4}, {50, 4}, {51, 4}}},
        {"Kick Boxing: Combination Drill#and Exercises",
         {{0, 3},  {1, 3},  {2, 3},  {3, 3},  {4, 3},  {5, 3},  {10, 2}, {11, 3},
          {14, 2}, {15, 2}, {16, 4}, {17, 2}, {18, 2}, {30, 1}, {31, 1}, {32, 1},
          {33, 1}, {34, 1}, {35, 1}, {36, 1}, {37, 1}, {38, 1}, {40, 1}, {45, 6},
          {46, 6}, {47, 6}, {48, 5}, {49, 5}, {50, 5}, {51, 5}}},
        {"Exercises Only",
         {{30, 5}, {31, 5}, {32, 5}, {33, 5}, {34, 5}, {35, 5}, {36, 5}, {37, 5}}},
        {"Kitchen Sink",
         {{0, 4},  {1, 7},  {2, 7},  {3, 4},  {10, 3}, {11, 3}, {12, 3}, {13, 3},
          {14, 3}, {15, 3}, {16, 3}, {17, 2}, {18, 2}, {19, 2}, {20, 1}, {21, 2},
          {22, 1}, {23, 3}, {24, 3}, {25, 3}, {26, 3}, {27, 3}, {28, 3}, {29, 2},
          {30, 1}, {31, 1}, {32, 1}, {33, 1}, {34, 1}, {35, 1}, {36, 1}, {37, 1},
          {38, 2}, {39, 2}, {40, 2}, {41, 2}, {42, 2}, {43, 2}, {44, 2}}},
        {"Fencing",
         {{52, 5}, {53, 5}, {54, 5}, {55, 5}, {56, 3}, {57, 2}, {58, 1}, {59, 3}, {60, 2},
          {61, 1}}},
        {"Reaction Time Drill", {{62, 5}, {63, 5}, {64, 5}, {65, 5}, {66, 5}}},
    };
    return table;
}

}  // namespace

// The table is a function's static, built on the first call and kept until the program ends, so
// the span stays valid.
std::span<const WorkoutDef> workoutCatalogue() { return workouts(); }

// An id that names no workout has no defaults: the result is empty.
std::vector<double> defaultFrequencies(std::size_t workoutId) {
    // An empty result differs from that of "Bells Only" (id 0), which is a full row of zeros and
    // leaves the shout pool empty.
    if (workoutId >= workouts().size()) return {};
    // The pool takes a place in the row as the shout id, so shouts the workout leaves out need
    // their 0 too. "Reaction Time Drill" gives 67 values: 5 at places 62 to 66 and 0 before them.
    std::vector<double> frequencies(shoutCatalogue().size(), 0.0);
    // The index is not checked here, so each shout id in the table must name a row of the
    // catalogue, 0 to 66. If a workout listed an id twice, the later frequency would replace the
    // earlier one.
    for (const auto& [shoutId, frequency] : workouts()[workoutId].defaults)
        frequencies[static_cast<std::size_t>(shoutId)] = frequency;
    return frequencies;
}

// A workout id from a hand-edited file may be anything; only a whole number
// inside the table names a workout, so nothing ever reads past its end.
std::string_view workoutName(const AppState& st, double workoutId) {
    const auto index = wholeIndexBelow(workoutId, st.arrWorkoutName.size());
    if (!index) return {};
    // The result owns no text, so copy it if it has to outlast a change to arrWorkoutName.
    return st.arrWorkoutName[*index];
}

void fillWorkoutCatalogue(Context& ctx) {
    // Without the clear, a second call would append the names again, and ids past the table's end
    // would then find a name.
    ctx.st.arrWorkoutName.clear();
    for (const WorkoutDef& w : workouts()) ctx.st.arrWorkoutName.emplace_back(w.name);
    // Taken from the table, so a new workout needs no second edit here.
    ctx.st.varWorkoutCount = static_cast<double>(workouts().size());
}

}  // namespace vantora
