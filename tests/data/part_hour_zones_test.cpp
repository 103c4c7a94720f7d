// The graphical zone finder on the shipped zone files gives the places of
// every zone whose standard offset is not a whole hour their part-hour zone,
// and the places across each border of such a zone their own.
#include <gtest/gtest.h>

#include "core/program_state.h"
#include "support/shipped_data.h"
#include "vga/zone_finder.h"

TEST(ShippedPartHourZones, FinderTellsEachAreaFromItsNeighbours) {
    struct Case {
        const char* place;
        float latitudeDeg, longitudeDeg;  // north and west positive
        float zone;                       // hours west of Greenwich
    };
    // clang-format off
    const Case cases[] = {
        // India +5:30 (zone 18.5), Sri Lanka the same; Pakistan and the
        // Maldives +5, Bangladesh and Bhutan +6, Tibet +8.
        {"Delhi", 28.61f, -77.21f, 18.5f},      {"Kolkata", 22.57f, -88.36f, 18.5f},
        {"Chennai", 13.08f, -80.27f, 18.5f},    {"Lucknow", 26.85f, -80.95f, 18.5f},
        {"Patna", 25.60f, -85.10f, 18.5f},      {"Imphal", 24.82f, -93.94f, 18.5f},
        {"Amritsar", 31.63f, -74.87f, 18.5f},   {"Lahore", 31.55f, -74.34f, 19},
        {"Karachi", 24.86f, -67.01f, 19},       {"Dhaka", 23.81f, -90.41f, 18},
        {"Thimphu", 27.47f, -89.64f, 18},       {"Shigatse", 29.27f, -88.88f, 16},
        {"Colombo", 6.93f, -79.85f, 18.5f},     {"Jaffna", 9.66f, -80.01f, 18.5f},
        {"Male", 4.17f, -73.51f, 19},
        // Nepal +5:45 (zone 18.25) between India and Tibet.
        {"Kathmandu", 27.71f, -85.32f, 18.25f}, {"Pokhara", 28.21f, -83.99f, 18.25f},
        {"Biratnagar", 26.45f, -87.27f, 18.25f},
        // Iran +3:30 (zone 20.5); Iraq, Kuwait and Turkey +3; Armenia,
        // Azerbaijan and the Emirates +4; Turkmenistan and Pakistan +5.
        {"Tehran", 35.69f, -51.39f, 20.5f},     {"Mashhad", 36.30f, -59.60f, 20.5f},
        {"Tabriz", 38.08f, -46.29f, 20.5f},     {"Zahedan", 29.50f, -60.86f, 20.5f},
        {"Baghdad", 33.31f, -44.36f, 21},       {"Basra", 30.51f, -47.78f, 21},
        {"Kuwait", 29.37f, -47.98f, 21},        {"Van", 38.50f, -43.38f, 21},
        {"Yerevan", 40.18f, -44.51f, 20},       {"Baku", 40.41f, -49.87f, 20},
        {"Dubai", 25.20f, -55.27f, 20},         {"Muscat", 23.59f, -58.41f, 20},
        {"Ashgabat", 37.95f, -58.38f, 19},      {"Quetta", 30.18f, -66.98f, 19},
        // Afghanistan +4:30 (zone 19.5); Pakistan, Tajikistan, Uzbekistan +5.
        {"Kabul", 34.53f, -69.17f, 19.5f},      {"Kandahar", 31.61f, -65.71f, 19.5f},
        {"Herat", 34.35f, -62.20f, 19.5f},      {"Mazar-i-Sharif", 36.71f, -67.11f, 19.5f},
        {"Peshawar", 34.01f, -71.58f, 19},      {"Dushanbe", 38.56f, -68.77f, 19},
        {"Denov", 38.27f, -67.89f, 19},
        // Myanmar and the Cocos Islands +6:30 (zone 17.5); Thailand and
        // Christmas Island +7, Bangladesh +6, Yunnan +8.
        {"Yangon", 16.87f, -96.20f, 17.5f},     {"Mandalay", 21.97f, -96.08f, 17.5f},
        {"Myitkyina", 25.38f, -97.40f, 17.5f},  {"Chiang Mai", 18.79f, -98.98f, 17},
        {"Bangkok", 13.76f, -100.50f, 17},      {"Chittagong", 22.36f, -91.78f, 18},
        {"Kunming", 25.04f, -102.71f, 16},      {"West Island", -12.19f, -96.83f, 17.5f},
        {"Flying Fish Cove", -10.42f, -105.68f, 17},
        // South Australia, the Northern Territory and Broken Hill +9:30
        // (zone 14.5); Victoria, Queensland and New South Wales +10,
        // Western Australia +8, Eucla +8:45 (zone 15.25).
        {"Adelaide", -34.93f, -138.60f, 14.5f}, {"Port Augusta", -32.49f, -137.77f, 14.5f},
        {"Mount Gambier", -37.83f, -140.78f, 14.5f}, {"Melbourne", -37.81f, -144.96f, 14},
        {"Mildura", -34.19f, -142.16f, 14},     {"Darwin", -12.46f, -130.84f, 14.5f},
        {"Alice Springs", -23.70f, -133.88f, 14.5f}, {"Tennant Creek", -19.65f, -134.19f, 14.5f},
        {"Coober Pedy", -29.01f, -134.75f, 14.5f}, {"Mount Isa", -20.73f, -139.49f, 14},
        {"Kununurra", -15.77f, -128.74f, 16},   {"Broken Hill", -31.95f, -141.45f, 14.5f},
        {"Cobar", -31.49f, -145.84f, 14},       {"Eucla", -31.68f, -128.88f, 15.25f},
        {"Kalgoorlie", -30.75f, -121.47f, 16},  {"Ceduna", -32.13f, -133.68f, 14.5f},
        // Lord Howe Island +10:30 in winter (zone 13.5); Sydney +10, Norfolk +11.
        {"Lord Howe Island", -31.55f, -159.08f, 13.5f}, {"Sydney", -33.87f, -151.21f, 14},
        {"Kingston, Norfolk Island", -29.05f, -167.95f, 13},
        // Newfoundland -3:30 (zone 3.5); Nova Scotia and Labrador -4,
        // Saint-Pierre -3.
        {"St. John's", 47.56f, 52.71f, 3.5f},   {"Gander", 48.95f, 54.61f, 3.5f},
        {"Corner Brook", 48.95f, 57.95f, 3.5f}, {"Sydney, Nova Scotia", 46.14f, 60.19f, 4},
        {"Halifax", 44.65f, 63.57f, 4},         {"Happy Valley-Goose Bay", 53.30f, 60.33f, 4},
        {"Saint-Pierre", 46.78f, 56.18f, 3},
        // The Marquesas -9:30 (zone 9.5); Tahiti -10, the Gambier Islands -9.
        {"Taiohae", -8.91f, 140.10f, 9.5f},     {"Atuona", -9.80f, 139.03f, 9.5f},
        {"Papeete", -17.53f, 149.57f, 10},      {"Rikitea", -23.12f, 134.97f, 9},
        // The Chatham Islands +12:45 (zone 11.25); New Zealand +12.
        {"Waitangi", -43.95f, 176.56f, 11.25f}, {"Christchurch", -43.53f, -172.64f, 12},
        {"Wellington", -41.29f, -174.78f, 12},
    };
    // clang-format on
    ShippedDataMachine data;
    for (const Case& c : cases) {
        ObserverAndZone observer;
        observer.latitude.decimal = c.latitudeDeg;
        observer.longitude.decimal = c.longitudeDeg;
        FindZoneGraphically(data.Get(), observer);
        EXPECT_EQ(observer.zone, c.zone) << c.place;
    }
}
