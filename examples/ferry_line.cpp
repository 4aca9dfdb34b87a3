// The schema of a small ferry line: where its ships sail, who works on them and who travels.
#include "schema.h"

namespace example {
namespace {

// The values are name, format, initial value and decimals; the decimals left out here stay -1 and
// go to the control like that. The format has six digit places and drops leading zeros with their
// comma, so 1234 shows as 1,234 and 0 still shows as 0. Both ends of an association use the same
// constant: Route.RouteNo, Fare.RouteNo and Sailing.RouteNo share this one and change together.
constexpr Type kNumber = {"integer", ">>>,>>9", "0"};
// Sailing and booking numbers, nine digits without a comma, so booking 100000 shows as 100000. In
// Sailing.SailingNo the initial 0 doesn't last: the CREATE trigger replaces it with the next value
// of NextSailing.
constexpr Type kSerial = {"int64", ">>>>>>>>9", "0"};
constexpr Type kMoney = {"decimal", "->>,>>9.99", "0", 2};
// Three whole digits leave room for a longitude of 180, and the sign for the other hemisphere:
// -73.25 shows as -73.2500. Four decimals of a degree of latitude are about eleven metres. Format
// and decimals have to change together.
constexpr Type kDegrees = {"decimal", "->>9.9999", "0", 4};
// Codes link tables: Route.Origin, Route.Target and Vessel.HomePort hold a Port.PortCode, and
// Fare.Class and Ticket.Class hold a Category.Class. A wider format here therefore reaches both
// sides of each link at once.
constexpr Type kCode = {"character", "X(5)"};
// Customer.Address repeats it with an extent of 3, which gives three lines of 30 characters. The
// word index Booking.ByWords needs Remarks to stay character data, since it indexes the single
// words of a text.
constexpr Type kText = {"character", "X(30)"};
// The word before the slash stands for true and the one after it for false. Route.Runs repeats the
// flag with an extent of 7, one for each day of the week, and its VIEW-AS TOGGLE-BOX needs a
// logical field.
constexpr Type kFlag = {"logical", "yes/no", "no"};
// Starts as unknown, so that a day nobody entered can't pass for a real one. Fare.ValidFrom is
// also mandatory, so a fare needs a day before it can be stored.
constexpr Type kDate = {"date", "99/99/9999", kUnknown};
// The value carries its offset from UTC, but the format has no place for it, so only date, hour
// and minute show. The unique index Sailing.ByRoute tells the sailings of one route apart by
// Departs, which is mandatory there; Arrives may stay unknown.
constexpr Type kMoment = {"datetime-tz", "99/99/9999 HH:MM", kUnknown};
// The name has to stay in capitals: the loader compares it exactly with CLOB and BLOB. For
// Category.Conditions it then sends area 7, a size of 10M and UTF-8; spelt in small letters, the
// field would go out with none of these.
constexpr Type kDocument = {"CLOB", "X(8)", kUnknown};
// Gets an area and a size as kDocument does, but raw bytes have no character set, so the loader
// sends unknown where a CLOB gets UTF-8.
constexpr Type kPicture = {"BLOB", "X(8)", kUnknown};

// Names the fourth value of a Field, where a bare true would say little; a field that leaves it
// out is optional. Associations 2008, 2014, 2026 and 2028 set the child's field to null when the
// parent is deleted, so HomePort, Sailing.CallSign, Mentor and Booking.CustNo have to stay
// optional.
constexpr bool kMandatory = true;

using enum IndexKind;

}  // namespace

// clang-format off
const Schema kFerryLine = {
    .name = "Ferry line",
    .tableArea = 7,
    .indexArea = 8,
    .areas = {
        {1, "Primary Recovery Area", 3, 3, 64, {{"ferry.b1"}}},
        {2, "Schema Area", 6, 6, 32, {{"ferry.d1"}}},
        {3, "Records", 7, 6, 64, {{"ferry_7.d1", 65536}, {"ferry_7.d2"}}},
        {4, "Indexes", 8, 6, 32, {{"ferry_8.d1"}}}},
    .sequences = {
        {11, "NextSailing", "1"},
        {12, "NextBooking", "100000"},
        {13, "BoardingCard", "1", "9999"}},
    .attributes = {
        {"File", "Owner", "Operations"},
        {"File", "Years kept", "10"},
        {"Field", "Personal data", "no"},
        {"Reference", "Enforced by", "application"}},

    .tables = {
        {100, "Port", "A harbour at which the line calls.", 0, 0,
         {{"PortCode", kCode, "Port", kMandatory}, {"Name", kText, "Name", kMandatory},
          {"Country", kCode, "Country"}, {"Latitude", kDegrees, "Latitude"},
          {"Longitude", kDegrees, "Longitude"}, {"Tidal", kFlag, "Depends on tide"}},
         {{"ByCode", Primary, {"PortCode"}}, {"ByName", Unique, {"Country", "Name"}}}},

        {200, "Route", "A crossing from one port to another.", 1, 0,
         {{"RouteNo", kNumber, "Route", kMandatory}, {"Origin", kCode, "From", kMandatory},
          {"Target", kCode, "To", kMandatory}, {"Miles", kNumber, "Sea miles"},
          {"Minutes", kNumber, "Crossing time"},
          {.name = "Runs", .type = kFlag, .label = "Days of the week", .extent = 7,
           .viewAs = "VIEW-AS TOGGLE-BOX"}},
         {{"ByNumber", Primary, {"RouteNo"}}, {"ByPorts", Unique, {"Origin", "Target"}}}},

        {300, "Fare", "What a route costs for one category, from a given day on.", 2, 0,
         {{"RouteNo", kNumber, "Route", kMandatory}, {"Class", kCode, "Category", kMandatory},
          {"ValidFrom", kDate, "Valid from", kMandatory},
          {.name = "Price", .type = kMoney, .label = "Price",
           .validation = {"Price >= 0", "A fare cannot be negative."}},
          {"PeakPrice", kMoney, "Peak price"}},
         {{"ByRoute", Primary, {"RouteNo", "Class", "ValidFrom"}}}},

        {400, "Category", "A kind of passenger or vehicle.", 3, 0,
         {{"Class", kCode, "Category", kMandatory}, {"Name", kText, "Name"},
          {"IsVehicle", kFlag, "Vehicle"}, {"LaneMetres", kNumber, "Lane metres"},
          {"Conditions", kDocument, "Conditions"}},
         {{"ByClass", Primary, {"Class"}}}},

        {500, "Vessel", "A ship of the fleet.", 0, 1,
         {{"CallSign", kCode, "Call sign", kMandatory}, {"Name", kText, "Name", kMandatory},
          {"HomePort", kCode, "Home port"}, {"Seats", kNumber, "Seats"},
          {"LaneMetres", kNumber, "Lane metres"}, {"DeckPlan", kPicture, "Deck plan"}},
         {{"ByCallSign", Primary, {"CallSign"}}, {"ByName", Unique, {"Name"}}}},

        {.id = 600, .name = "Sailing", .description = "One ship on one route at one time.",
         .column = 1, .row = 1,
         .fields = {
             {"SailingNo", kSerial, "Sailing", kMandatory}, {"RouteNo", kNumber, "Route", kMandatory},
             {"CallSign", kCode, "Vessel"}, {"Departs", kMoment, "Departs", kMandatory},
             {"Arrives", kMoment, "Arrives"},
             {.name = "Cancelled", .type = kFlag, .label = "Cancelled",
              .trigger = {.file = "sailing-cancel.p",
                          .code = "TRIGGER PROCEDURE FOR ASSIGN OF Sailing.Cancelled.\r\n"
                                  "IF Sailing.Cancelled THEN RUN rebook.p (Sailing.SailingNo)."}}},
         .indexes = {{"ByNumber", Primary, {"SailingNo"}}, {"ByRoute", Unique, {"RouteNo", "Departs"}},
                     {"ByVessel", Plain, {"CallSign"}}},
         .validation = {"NOT CAN-FIND(FIRST Booking OF Sailing)", "This sailing has bookings."},
         .triggers = {{"CREATE", "sailing-create.p",
                       "TRIGGER PROCEDURE FOR CREATE OF Sailing.\r\n"
                       "Sailing.SailingNo = NEXT-VALUE(NextSailing)."}}},

        {.id = 700, .name = "Booking", .description = "A customer's places on a sailing.",
         .column = 2, .row = 1,
         .fields = {
             {"BookNo", kSerial, "Booking", kMandatory}, {"SailingNo", kSerial, "Sailing", kMandatory},
             {"CustNo", kNumber, "Customer"}, {"Booked", kMoment, "Booked at"},
             {"Paid", kMoney, "Amount paid"}, {"Remarks", kText, "Remarks"}},
         .indexes = {{"ByNumber", Primary, {"BookNo"}}, {"BySailing", Plain, {"SailingNo"}},
                     {"ByWords", Word, {"Remarks"}}},
         .attributes = {{"Owner", "Sales"}, {"Years kept", "7"}}},

        {800, "Ticket", "One passenger or vehicle of a booking.", 3, 1,
         {{"BookNo", kSerial, "Booking", kMandatory}, {"Line", kNumber, "Line", kMandatory},
          {"Class", kCode, "Category", kMandatory}, {"Holder", kText, "Name or plate"},
          {"Price", kMoney, "Price"}, {"Boarded", kFlag, "On board"}},
         {{"ByBooking", Primary, {"BookNo", "Line"}}}},

        {.id = 900, .name = "Departure", .description = "What the board in the terminal shows.",
         .column = 0, .row = 2,
         .fields = {{"SailingNo", kSerial, "Sailing"}, {"Departs", kMoment, "Departs"},
                    {"Arrives", kMoment, "Arrives"}, {"Cancelled", kFlag, "Cancelled"}},
         .indexes = {{"ByTime", Primary, {"Departs", "SailingNo"}}},
         .like = "Sailing"},

        {1000, "Duty", "A crew member's post on a sailing.", 1, 2,
         {{"SailingNo", kSerial, "Sailing", kMandatory}, {"StaffNo", kNumber, "Crew member", kMandatory},
          {"Post", kText, "Post"}, {"SignedOn", kMoment, "Signed on"}},
         {{"BySailing", Primary, {"SailingNo", "StaffNo"}}}},

        {1100, "Crew", "Someone who works on board.", 2, 2,
         {{"StaffNo", kNumber, "Staff number", kMandatory}, {"Name", kText, "Name"},
          {"Rank", kText, "Rank"}, {"Mentor", kNumber, "Mentor"}},
         {{"ByNumber", Primary, {"StaffNo"}}, {"ByName", Plain, {"Name"}}}},

        {1200, "Customer", "A traveller or a haulier with an account.", 3, 2,
         {{"CustNo", kNumber, "Customer", kMandatory}, {"Name", kText, "Name", kMandatory},
          {.name = "Email", .type = kText, .label = "Email", .attributes = {{"Personal data", "yes"}}},
          {.name = "Address", .type = kText, .label = "Address", .extent = 3},
          {"Islander", kFlag, "Island resident"}},
         {{"ByNumber", Primary, {"CustNo"}}, {"ByEmail", Unique, {"Email"}}}}},

    .associations = {
        {2000, {"Port", "PortCode", "origin", kOne, kRight, 2},
               {"Route", "Origin", "outbound", kNoneOrMany, kLeft, 2}},
        {2002, {"Port", "PortCode", "target", kOne, kRight, 6},
               {"Route", "Target", "inbound", kNoneOrMany, kLeft, 6}},
        {2004, {"Route", "RouteNo", "route", kOne, kRight, 4},
               {"Fare", "RouteNo", "fares", kMany, kLeft, 4}, kCascade},
        {2006, {"Category", "Class", "category", kOne, kLeft, 4},
               {"Fare", "Class", "fares", kNoneOrMany, kRight, 4}},
        {2008, {"Port", "PortCode", "home", kNoneOrOne, kBottom, 4},
               {"Vessel", "HomePort", "fleet", kNoneOrMany, kTop, 4}, kSetNull},
        {2010, {"Route", "RouteNo", "route", kOne, kBottom, 4},
               {"Sailing", "RouteNo", "sailings", kNoneOrMany, kTop, 4}},
        {2012, {"Category", "Class", "category", kOne, kBottom, 4},
               {"Ticket", "Class", "tickets", kNoneOrMany, kTop, 4}},
        {2014, {"Vessel", "CallSign", "vessel", kNoneOrOne, kRight, 3},
               {"Sailing", "CallSign", "sailings", kNoneOrMany, kLeft, 3}, kSetNull},
        {2016, {"Sailing", "SailingNo", "sailing", kOne, kRight, 3},
               {"Booking", "SailingNo", "bookings", kNoneOrMany, kLeft, 3}},
        {.id = 2018, .parent = {"Booking", "BookNo", "booking", kOne, kRight, 3},
                     .child = {"Ticket", "BookNo", "tickets", kMany, kLeft, 3},
         .onDelete = kCascade, .attributes = {{"Enforced by", "trigger"}}},
        {.id = 2020, .parent = {"Sailing", "SailingNo", "sailing", kOne, kLeft, 7},
                     .child = {"Departure", "SailingNo", "shown", kNoneOrOne, kRight, 3},
         .active = false},
        {2022, {"Sailing", "SailingNo", "sailing", kOne, kBottom, 4},
               {"Duty", "SailingNo", "crew", kMany, kTop, 4}, kCascade},
        {2024, {"Crew", "StaffNo", "person", kOne, kLeft, 3},
               {"Duty", "StaffNo", "duties", kNoneOrMany, kRight, 3}},
        {2026, {"Crew", "StaffNo", "mentor", kNoneOrOne, kRight, 2},
               {"Crew", "Mentor", "cadets", kNoneOrMany, kRight, 5}, kSetNull},
        {2028, {"Customer", "CustNo", "customer", kNoneOrOne, kTop, 4},
               {"Booking", "CustNo", "bookings", kNoneOrMany, kBottom, 4}, kSetNull}},
};
// clang-format on

const View kTimetable = {"Timetable", {"Port", "Route", "Vessel", "Sailing", "Departure"}};

}  // namespace example
