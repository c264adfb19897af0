// The spare names and places of `BotConf`.
#include "multiplayer/protocol/BotConf.h"

// Defines the name and place tables that BotConf declares; nameForAvatar() draws from this first
// one. The views refer to string literals, which last as long as the program, so a copied view
// stays valid. Each size is written both here and in the header and has to change in both: surplus
// entries do not compile, but missing ones silently leave empty names at the end.
const std::array<std::string_view, 46> BotConf::botFallbackNames = {
    "Alex",  "Andrea", "Ari",    "Ash",   "Avery",  "Billie", "Blair",  "Cameron", "Casey",  "Charlie",
    "Dana",  "Deniz",  "Drew",   "Eden",  "Ellis",  "Emery",  "Finley", "Frankie", "Harper", "Jamie",
    "Jesse", "Jo",     "Jordan", "Jules", "Kai",    "Kim",    "Lee",    "Logan",   "Luca",   "Marley",
    "Max",   "Mika",   "Morgan", "Nico",  "Noa",    "Parker", "Quinn",  "Remy",    "Riley",  "Robin",
    "Rowan", "Sam",    "Sasha",  "Sky",   "Taylor", "Toni"};

// Shares no entry with botSpareLocations; a place added to one table should be looked up in the
// other.
const std::array<std::string_view, 22> BotConf::botFallbackLocations = {
    "Amsterdam", "Ankara", "Athens", "Berlin",  "Brussels", "Dublin", "Helsinki", "Istanbul",
    "Jakarta",   "Lisbon", "London", "Madrid",  "Milan",    "Moscow", "Oslo",     "Paris",
    "Prague",    "Rome",   "Sydney", "Toronto", "Vienna",   "Warsaw"};

// None of these occurs in botFallbackNames either.
const std::array<std::string_view, 13> BotConf::botSpareNames = {"Bo",  "Cleo", "Dara", "Eli", "Flo", "Gale", "Indy",
                                                                 "Kit", "Lou",  "Nell", "Pat", "Ray", "Val"};

// Kept in alphabetical order, which makes a duplicate easy to spot, and spelled without accents,
// as in Malaga and Krakow.
const std::array<std::string_view, 88> BotConf::botSpareLocations = {
    "Aarhus",    "Adelaide", "Antalya",  "Antwerp", "Auckland", "Austin",   "Bandung",   "Barcelona", "Bari",
    "Basel",     "Belfast",  "Bergen",   "Bern",    "Bilbao",   "Bologna",  "Bonn",      "Bordeaux",  "Boston",
    "Braga",     "Bremen",   "Brisbane", "Bristol", "Budapest", "Bursa",    "Cadiz",     "Calgary",   "Cardiff",
    "Chicago",   "Coimbra",  "Cologne",  "Cork",    "Denver",   "Dresden",  "Edinburgh", "Faro",      "Florence",
    "Geneva",    "Genoa",    "Ghent",    "Glasgow", "Granada",  "Graz",     "Hamburg",   "Izmir",     "Kazan",
    "Krakow",    "Leeds",    "Leipzig",  "Lille",   "Lima",     "Lyon",     "Malaga",    "Marseille", "Medan",
    "Melbourne", "Montreal", "Munich",   "Nantes",  "Naples",   "Nice",     "Omsk",      "Ottawa",    "Oxford",
    "Palermo",   "Perth",    "Pisa",     "Porto",   "Quito",    "Recife",   "Riga",      "Rotterdam", "Salzburg",
    "Samara",    "Seattle",  "Seville",  "Sochi",   "Sofia",    "Surabaya", "Tallinn",   "Toulouse",  "Turin",
    "Utrecht",   "Valencia", "Venice",   "Verona",  "Vilnius",  "York",     "Zurich"};
