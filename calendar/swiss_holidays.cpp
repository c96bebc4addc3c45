// SPDX-License-Identifier: GPL-3.0-or-later
// The public holidays of Switzerland's twenty-six cantons, from 1994: the federal day on
// 1 August and each canton's days from its own law.  A day that the law leaves to the
// communes or districts of one faith is a holiday in part of the canton.
#include <span>

#include "calendar/holiday_rules.hpp"
#include "date/civil_date.hpp"

namespace tagweiser {
namespace {

using K = DayKind;

struct Rule {
    // A holiday in the whole canton.
    constexpr Rule(DayKind k) noexcept : kind(k) {}  // NOLINT(google-explicit-constructor)
    constexpr Rule(DayKind k, Holiday h, std::string_view w) noexcept
        : kind(k), holiday(h), where(w) {}
    DayKind kind;
    Holiday holiday = Holiday::Yes;
    std::string_view where;
};

constexpr std::string_view kCatholic = "nur in den katholischen Gemeinden";
constexpr std::string_view kReformed = "nur in den reformierten Gemeinden";
constexpr std::string_view kCatholicDistricts = "nur in den katholischen Bezirken";
constexpr std::string_view kReformedDistricts = "nur in den reformierten Bezirken";
constexpr std::string_view kAfternoon = "nur nachmittags";
constexpr std::string_view kNotBucheggberg = "nicht im Bezirk Bucheggberg";
constexpr std::string_view kInnerRhodes = "nur im inneren Landesteil";
constexpr std::string_view kLanderon = "nur in Le Landeron und Le Cerneux-Péquignot";
constexpr std::string_view kDeclaredByCommunes =
    "nur in den Gemeinden, die ihn zum Ruhetag erklären";

constexpr Holiday kPartly = Holiday::Partly;

constexpr Rule kAG[] = {{K::NewYear},
                        {K::Berchtold, kPartly, kReformedDistricts},
                        {K::GoodFriday},
                        {K::EasterMonday, kPartly, kReformedDistricts},
                        {K::Ascension},
                        {K::WhitMonday, kPartly, kReformedDistricts},
                        {K::CorpusChristi, kPartly, kCatholicDistricts},
                        {K::SwissNationalDay},
                        {K::Assumption, kPartly, kCatholicDistricts},
                        {K::AllSaints, kPartly, kCatholicDistricts},
                        {K::ImmaculateConception, kPartly, kCatholicDistricts},
                        {K::ChristmasDay},
                        {K::BoxingDay, kPartly, kReformedDistricts}};
// Saint Stephen's Day unless it makes three days of rest in a row: see addSwissHolidays.
constexpr Rule kAI[] = {
    {K::NewYear},          {K::GoodFriday},           {K::EasterMonday},
    {K::Ascension},        {K::WhitMonday},           {K::CorpusChristi},
    {K::SwissNationalDay}, {K::Assumption},           {K::Maurice, kPartly, kInnerRhodes},
    {K::AllSaints},        {K::ImmaculateConception}, {K::ChristmasDay}};
constexpr Rule kAR[] = {{K::NewYear},    {K::GoodFriday},       {K::EasterMonday}, {K::Ascension},
                        {K::WhitMonday}, {K::SwissNationalDay}, {K::ChristmasDay}, {K::BoxingDay}};
constexpr Rule kBE[] = {{K::NewYear},          {K::Berchtold},    {K::GoodFriday},
                        {K::EasterMonday},     {K::Ascension},    {K::WhitMonday},
                        {K::SwissNationalDay}, {K::ChristmasDay}, {K::BoxingDay}};
// Basel-Landschaft and Basel-Stadt.
constexpr Rule kBasel[] = {{K::NewYear},          {K::GoodFriday},   {K::EasterMonday},
                           {K::MayDay},           {K::Ascension},    {K::WhitMonday},
                           {K::SwissNationalDay}, {K::ChristmasDay}, {K::BoxingDay}};
constexpr Rule kFR[] = {{K::NewYear},
                        {K::Berchtold, kPartly, kReformed},
                        {K::GoodFriday},
                        {K::EasterMonday, kPartly, kReformed},
                        {K::Ascension},
                        {K::WhitMonday, kPartly, kReformed},
                        {K::CorpusChristi, kPartly, kCatholic},
                        {K::SwissNationalDay},
                        {K::Assumption, kPartly, kCatholic},
                        {K::AllSaints, kPartly, kCatholic},
                        {K::ImmaculateConception, kPartly, kCatholic},
                        {K::ChristmasDay},
                        {K::BoxingDay, kPartly, kReformed}};
constexpr Rule kGE[] = {{K::NewYear},    {K::GoodFriday},   {K::EasterMonday},
                        {K::Ascension},  {K::WhitMonday},   {K::SwissNationalDay},
                        {K::GenevaFast}, {K::ChristmasDay}, {K::GenevaRestoration}};
constexpr Rule kGL[] = {{K::NewYear},      {K::Berchtold},         {K::GoodFriday},
                        {K::EasterMonday}, {K::NaefelsPilgrimage}, {K::Ascension},
                        {K::WhitMonday},   {K::SwissNationalDay},  {K::AllSaints},
                        {K::ChristmasDay}, {K::BoxingDay}};
constexpr Rule kGR[] = {{K::NewYear},
                        {K::Epiphany, kPartly, kCatholic},
                        {K::Joseph, kPartly, kCatholic},
                        {K::GoodFriday},
                        {K::EasterMonday},
                        {K::Ascension},
                        {K::WhitMonday},
                        {K::CorpusChristi, kPartly, kCatholic},
                        {K::PeterAndPaul, kPartly, kCatholic},
                        {K::SwissNationalDay},
                        {K::Assumption, kPartly, kCatholic},
                        {K::AllSaints, kPartly, kCatholic},
                        {K::ImmaculateConception, kPartly, kCatholic},
                        {K::ChristmasDay},
                        {K::BoxingDay}};
constexpr Rule kJU[] = {{K::NewYear},          {K::Berchtold},     {K::GoodFriday},
                        {K::EasterMonday},     {K::MayDay},        {K::Ascension},
                        {K::WhitMonday},       {K::CorpusChristi}, {K::JuraIndependence},
                        {K::SwissNationalDay}, {K::Assumption},    {K::AllSaints},
                        {K::ChristmasDay}};
constexpr Rule kLU[] = {{K::NewYear},
                        {K::Joseph, kPartly, kDeclaredByCommunes},
                        {K::GoodFriday},
                        {K::Ascension},
                        {K::CorpusChristi},
                        {K::SwissNationalDay},
                        {K::Assumption},
                        {K::AllSaints},
                        {K::ImmaculateConception},
                        {K::ChristmasDay},
                        {K::BoxingDay}};
// 2 January and 26 December only after a Sunday: see addSwissHolidays.
constexpr Rule kNE[] = {{K::NewYear},          {K::NeuchatelRepublic},
                        {K::GoodFriday},       {K::MayDay},
                        {K::Ascension},        {K::CorpusChristi, kPartly, kLanderon},
                        {K::SwissNationalDay}, {K::ChristmasDay}};
constexpr Rule kNW[] = {
    {K::NewYear},    {K::Joseph},     {K::GoodFriday},           {K::EasterMonday},
    {K::Ascension},  {K::WhitMonday}, {K::CorpusChristi},        {K::SwissNationalDay},
    {K::Assumption}, {K::AllSaints},  {K::ImmaculateConception}, {K::ChristmasDay},
    {K::BoxingDay}};
constexpr Rule kOW[] = {{K::NewYear},       {K::GoodFriday},       {K::Ascension},
                        {K::CorpusChristi}, {K::SwissNationalDay}, {K::Assumption},
                        {K::BrotherKlaus},  {K::AllSaints},        {K::ImmaculateConception},
                        {K::ChristmasDay}};
constexpr Rule kSG[] = {{K::NewYear},   {K::GoodFriday},   {K::EasterMonday},
                        {K::Ascension}, {K::WhitMonday},   {K::SwissNationalDay},
                        {K::AllSaints}, {K::ChristmasDay}, {K::BoxingDay}};
// Schaffhausen and Thurgau.
constexpr Rule kSHTG[] = {{K::NewYear},      {K::Berchtold}, {K::GoodFriday}, {K::EasterMonday},
                          {K::MayDay},       {K::Ascension}, {K::WhitMonday}, {K::SwissNationalDay},
                          {K::ChristmasDay}, {K::BoxingDay}};
constexpr Rule kSO[] = {{K::NewYear},
                        {K::GoodFriday},
                        {K::MayDay, kPartly, kAfternoon},
                        {K::Ascension},
                        {K::CorpusChristi, kPartly, kNotBucheggberg},
                        {K::SwissNationalDay},
                        {K::Assumption, kPartly, kNotBucheggberg},
                        {K::AllSaints, kPartly, kNotBucheggberg},
                        {K::ChristmasDay}};
constexpr Rule kTI[] = {{K::NewYear},
                        {K::Epiphany},
                        {K::Joseph},
                        {K::EasterMonday},
                        {K::MayDay},
                        {K::Ascension},
                        {K::WhitMonday},
                        {K::CorpusChristi},
                        {K::PeterAndPaul},
                        {K::SwissNationalDay},
                        {K::Assumption},
                        {K::AllSaints},
                        {K::ImmaculateConception},
                        {K::ChristmasDay},
                        {K::BoxingDay}};
// Uri and Schwyz.
constexpr Rule kURSZ[] = {{K::NewYear},      {K::Epiphany},      {K::Joseph},
                          {K::GoodFriday},   {K::EasterMonday},  {K::Ascension},
                          {K::WhitMonday},   {K::CorpusChristi}, {K::SwissNationalDay},
                          {K::Assumption},   {K::AllSaints},     {K::ImmaculateConception},
                          {K::ChristmasDay}, {K::BoxingDay}};
constexpr Rule kVD[] = {{K::NewYear},          {K::Berchtold},  {K::GoodFriday},
                        {K::EasterMonday},     {K::Ascension},  {K::WhitMonday},
                        {K::SwissNationalDay}, {K::FastMonday}, {K::ChristmasDay}};
constexpr Rule kVS[] = {
    {K::NewYear},          {K::Joseph},     {K::Ascension}, {K::CorpusChristi},
    {K::SwissNationalDay}, {K::Assumption}, {K::AllSaints}, {K::ImmaculateConception},
    {K::ChristmasDay}};
constexpr Rule kZG[] = {
    {K::NewYear},    {K::Berchtold},  {K::GoodFriday},           {K::EasterMonday},
    {K::Ascension},  {K::WhitMonday}, {K::CorpusChristi},        {K::SwissNationalDay},
    {K::Assumption}, {K::AllSaints},  {K::ImmaculateConception}, {K::ChristmasDay},
    {K::BoxingDay}};
constexpr Rule kZH[] = {{K::NewYear},          {K::GoodFriday},   {K::EasterMonday},
                        {K::MayDay},           {K::Ascension},    {K::WhitMonday},
                        {K::SwissNationalDay}, {K::ChristmasDay}, {K::BoxingDay}};

std::span<const Rule> rulesOf(State s) noexcept {
    switch (s) {
        case State::CH_AG:
            return kAG;
        case State::CH_AI:
            return kAI;
        case State::CH_AR:
            return kAR;
        case State::CH_BE:
            return kBE;
        case State::CH_BL:
        case State::CH_BS:
            return kBasel;
        case State::CH_FR:
            return kFR;
        case State::CH_GE:
            return kGE;
        case State::CH_GL:
            return kGL;
        case State::CH_GR:
            return kGR;
        case State::CH_JU:
            return kJU;
        case State::CH_LU:
            return kLU;
        case State::CH_NE:
            return kNE;
        case State::CH_NW:
            return kNW;
        case State::CH_OW:
            return kOW;
        case State::CH_SG:
            return kSG;
        case State::CH_SH:
        case State::CH_TG:
            return kSHTG;
        case State::CH_SO:
            return kSO;
        case State::CH_TI:
            return kTI;
        case State::CH_UR:
        case State::CH_SZ:
            return kURSZ;
        case State::CH_VD:
            return kVD;
        case State::CH_VS:
            return kVS;
        case State::CH_ZG:
            return kZG;
        case State::CH_ZH:
            return kZH;
        default:
            return {};
    }
}

bool isSunday(int year, int month, int day) {
    return dayOfWeek(encodeDate(year, month, day)) == 1;
}

}  // namespace

void addSwissHolidays(HolidayList& list, State s) {
    for (const Rule& r : rulesOf(s)) list.add(r.kind, r.holiday, r.where);
    // Neuchâtel keeps the day after New Year and after Christmas only when these fall
    // on a Sunday.
    if (s == State::CH_NE) {
        if (isSunday(list.year(), 1, 1)) list.add(K::Berchtold);
        if (isSunday(list.year(), 12, 25)) list.add(K::BoxingDay);
    }
    // Appenzell Innerrhoden keeps Saint Stephen's Day unless it makes three days of rest
    // in a row, with a Sunday before Christmas on a Monday or after Christmas on a Friday.
    if (const int christmas = dayOfWeek(encodeDate(list.year(), 12, 25));
        s == State::CH_AI && christmas != 2 && christmas != 6)
        list.add(K::BoxingDay);
}

}  // namespace tagweiser
