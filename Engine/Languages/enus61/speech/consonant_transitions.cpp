// The transitions after a fricative, a nasal and a stop: by the phone A
// before the transition, the one before it (A-1), the phone B after it and
// the word and syllable boundaries at the transition.
#include "Engine/Languages/enus61/speech/consonant.h"
#include "Engine/Languages/enus61/speech/speech_values.inc"
#include "Engine/Runtime/rules/rvm_values.h"

namespace enus61::speech {

#define CONS_TRANS_USES(X)                                                                                    \
  X(Stream, phone, "phone") X(Field, stress, "phone.stress") X(Field, place, "phone.place_of_artic")          \
  X(Value, vow, "phone.class=vow") X(Value, voic, "phone.voicing=voic") X(Value, stop, "phone.manner_of_artic=stop") \
  X(Value, fric, "phone.manner_of_artic=fric") X(Value, nas, "phone.manner_of_artic=nas")                     \
  X(Value, lab, "phone.place_of_artic=lab") X(Value, intd, "phone.place_of_artic=intd")                       \
  X(Value, alv, "phone.place_of_artic=alv") X(Value, pal, "phone.place_of_artic=pal")                         \
  X(Value, vel, "phone.place_of_artic=vel") X(Value, front, "phone.backness=front")                           \
  X(Value, asp, "phone.transition=asp") X(Value, name_c, "phone.name=c") X(Value, name_a, "phone.name=a")    \
  X(Value, name_l, "phone.name=l") X(Value, name_r, "phone.name=r") X(Value, name_R, "phone.name=R")          \
  X(Value, name_F, "phone.name=F") X(Text, PL46, "PL46") X(Text, PL48, "PL48") X(Texts, PL, "PL49..PL55")       \
  X(Text, PL57, "PL57") X(Text, PL59, "PL59") X(Text, PL60, "PL60") X(Text, PL61, "PL61") X(Text, PL62, "PL62") \
  X(Text, PL67, "PL67") X(Text, PL71, "PL71") X(Text, PL72, "PL72") X(Text, PL73, "PL73") X(Text, PL74, "PL74") \
  X(Text, PL75, "PL75") X(Text, PL76, "PL76") X(Text, PL77, "PL77") X(Text, PL78, "PL78") X(Text, PL79, "PL79") \
  X(Text, PL80, "PL80") X(Text, PL82, "PL82") X(Streams, PL50s, "PL50") X(Streams, PL51s, "PL51")           \
  X(Ptr, phone_start, "phone_start_ptr") X(Ptr, phone_end, "phone_end_ptr") X(Ptr, trans_end, "trans_end_ptr") \
  X(Short, dialect, "dialect") X(Short, uk, "dialect_uk") X(Value, son, "phone.sonority=son")                 \
  X(Value, con, "phone.class=con") X(Value, name_o, "phone.name=o") X(Value, name_X, "phone.name=X")            \
  X(Text, PL65, "PL65") X(Text, PL66, "PL66") X(Text, PL81, "PL81")
RVM_USES(ConsTransUses, CONS_TRANS_USES);

namespace {
struct Sides {
  rvm::Rule& r;
  const ConsTransUses& u;
  // A, A-1 and B: the scan at the phone, false when there is none.
  bool A() const { return r.scan(u.phone_end, u.phone, rvm::leftwards, rvm::unfenced) && r.token_next(u.phone); }
  bool A1() const { return A() && r.over_token() && r.token_next(u.phone); }
  bool B() const { return r.scan(u.trans_end, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone); }
  template <class At>
  bool is(At at, const rvm::use::Value& v) const { return (this->*at)() && r.is(v); }
  template <class At>
  bool named(At at, const rvm::use::Text& t) const { return (this->*at)() && r.text(t); }
  template <class At>
  bool stress(At at, int32_t n) const { return (this->*at)() && r.field_eq(u.stress, n); }
  // A boundary of the list from the mark rightwards over marks only (from
  // the transition's start it covers the whole transition), leftwards
  // from A's start, or at the mark alone.
  bool from(const rvm::use::Ptr& p, rvm::Dir d, const rvm::use::Streams& list) const {
    void* in = r.instance();
    return r.scan(p, u.phone, d, rvm::unfenced) &&
           r.search([&](uint32_t again) { return test_synch(in, again, list.count, list.data()) == 0; });
  }
  bool at_transition(const rvm::use::Streams& list) const { return from(u.phone_end, rvm::rightwards, list); }
  bool at_start_of_A(const rvm::use::Streams& list) const { return from(u.phone_start, rvm::leftwards, list); }
  bool at_mark(const rvm::use::Ptr& p, const rvm::use::Streams& list) const { return r.synced(p, list); }
  // A's and B's place of articulation are the same value.
  bool same_place() const {
    void* in = r.instance();
    const uint32_t a = rvm::var_pointer(u.phone_end.cell(in)), b = rvm::var_pointer(u.trans_end.cell(in));
    if (a == 0 || b == 0 || !A()) return false;
    const uint32_t ta = rvm::token_at_scan(in, u.phone);
    if (!B()) return false;
    const uint32_t tb = rvm::token_at_scan(in, u.phone);
    const uint16_t offset = rvm::stream_decl(u.phone)->field_offsets[u.place.field];
    return ta != 0 && tb != 0 && rvm::tok_data(ta)[offset] == rvm::tok_data(tb)[offset];
  }
};
constexpr auto kA = &Sides::A;
constexpr auto kA1 = &Sides::A1;
constexpr auto kB = &Sides::B;
}  // namespace

// get_eng_fric_trans_dur(dur): after a fricative.
bool get_eng_fric_trans_dur(rvm::Rule& r, const ConsTransUses& u, rvm::IntVar dur) {
  const Sides s{r, u};
  const auto& V = kTransFric;
  auto stop_or_fric = [&] { return s.is(kB, u.stop) || s.is(kB, u.fric); };
  return dur.set(r, pick(r, {
      {when([&] { return s.named(kB, u.PL[55]); }), 0,                                                // 1
       {{when([&] { return s.is(kA, u.pal) && !(s.is(kA1, u.stop) && s.is(kA1, u.alv)); }), V[0]},
        {when([&] { return s.is(kA, u.intd); }), V[1]},
        {rvm::otherwise, V[2]}}},
      {when([&] { return s.is(kB, u.nas); }), V[3]},                                                  // 2
      {when([&] { return s.is(kB, u.stop); }), V[4]},                                                 // 3
      {when([&] { return s.same_place(); }), V[5]},                                                   // 4
      {when([&] { return !s.at_mark(u.phone_end, u.PL51s) && stop_or_fric(); }), V[6]},              // 5
      {when([&] { return s.named(kA, u.PL80) && s.named(kB, u.PL77); }), V[7]},                       // 6
      {when([&] { return s.is(kB, u.fric); }), V[8]},                                                 // 7
      {when([&] { return s.named(kA, u.PL59); }), V[9]},                                              // 8
      {when([&] { return s.named(kA, u.PL[52]); }), 0,                                                // 9
       {{when([&] { return !s.at_mark(u.trans_end, u.PL50s) && s.named(kB, u.PL62); }), V[10]},
        {when([&] { return s.named(kB, u.PL60); }), V[11]},
        {rvm::otherwise, V[12]}}},
      {when([&] { return s.named(kA, u.PL77); }), 0,                                                  // 10
       {{when([&] { return s.named(kB, u.PL79); }), V[13]},
        {when([&] { return s.named(kB, u.PL76); }), V[14]},
        {rvm::otherwise, V[15]}}},
      {when([&] { return s.is(kB, u.vow); }), V[16]},                                                 // 11
      {when([&] { return s.named(kA, u.PL78); }), 0,                                                  // 12
       {{when([&] { return !s.at_transition(u.PL50s) && s.named(kB, u.PL62); }), V[17]},
        {when([&] { return s.named(kB, u.PL46); }), V[18]},
        {rvm::otherwise, V[19]}}},
  }, V[20]));                                                                                          // 13
}
RVM_SHARED(get_eng_fric_trans_dur);

// get_eng_nas_trans_dur(dur): after a nasal.
bool get_eng_nas_trans_dur(rvm::Rule& r, const ConsTransUses& u, rvm::IntVar dur) {
  const Sides s{r, u};
  const auto& V = kTransNas;
  return dur.set(r, pick(r, {
      {when([&] { return s.named(kB, u.PL46); }), 0,                                                  // 1
       {{when([&] { return s.named(kA, u.PL71); }), V[0]},
        {when([&] { return s.named(kA, u.PL82); }), V[1]},
        {rvm::otherwise, V[2]}}},
      {when([&] { return s.is(kB, u.alv) && s.is(kA, u.vel); }), V[3]},                               // 2
      {when([&] { return s.is(kB, u.stop); }), V[4]},                                                 // 3
      {when([&] { return s.is(kB, u.fric); }), 0,                                                     // 4
       {{when([&] { return s.is(kA, u.lab) && s.is(kB, u.alv); }), V[5]}, {rvm::otherwise, V[6]}}},
      {when([&] { return s.is(kB, u.nas); }), V[7]},                                                  // 5
      {when([&] { return s.named(kA, u.PL82); }), 0,                                                  // 6
       {{when([&] { return s.named(kB, u.PL62); }), V[8]}, {rvm::otherwise, V[9]}}},
      {when([&] { return s.named(kA, u.PL71); }), 0,                                                  // 7
       {{when([&] { return !s.at_transition(u.PL51s) && (s.is(kB, u.name_c) || s.is(kB, u.name_a)); }), V[10]},
        {when([&] { return s.named(kB, u.PL57); }), V[11]},
        {when([&] { return !s.at_transition(u.PL51s) && s.named(kB, u.PL79); }), V[12]},
        {when([&] { return u.dialect.get(r) == u.uk.get(r) && s.is(kB, u.vow); }), V[13]},
        {when([&] { return s.named(kB, u.PL[54]); }), V[14]},
        {rvm::otherwise, V[15]}}},
  }, V[16]));                                                                                          // 8
}
RVM_SHARED(get_eng_nas_trans_dur);

// get_eng_stop_trans_dur(dur): after a stop; a voiceless one by its
// identity, aspiration and stress.
bool get_eng_stop_trans_dur(rvm::Rule& r, const ConsTransUses& u, rvm::IntVar dur) {
  const Sides s{r, u};
  const auto& V = kTransStop;
  const auto& W = kTransVoicelessStop;
  const auto& PL = u.PL;
  auto asp = [&] { return s.is(kA, u.asp); };
  const rvm::Row<int32_t> t_rows[] = {
      {when([&] { return !asp(); }), W[1]},
      {when([&] { return s.named(kB, u.PL46); }), W[2]},
      {when([&] { return s.stress(kA, 0) && !s.at_start_of_A(u.PL50s) && s.stress(kA1, 1); }), W[3]},
      {when([&] { return s.stress(kA, 0); }), W[4]},
      {when([&] { return s.at_transition(u.PL51s) && s.named(kB, PL[55]); }), W[5]},
      {when([&] { return s.at_transition(u.PL51s) && s.named(kB, PL[54]); }), W[6]},
      {when([&] { return s.stress(kA, 2); }), W[7]},
      {rvm::otherwise, W[8]},
  };
  const rvm::Row<int32_t> k_rows[] = {
      {when([&] { return s.named(kB, u.PL62); }), W[9]},
      {when([&] { return asp() && s.named(kB, u.PL46); }), W[10]},
      {when([&] { return asp() && s.stress(kA, 0); }), W[11]},
      {when(asp), W[12]},
      {when([&] { return s.at_transition(u.PL50s) && s.is(kB, u.vow); }), W[13]},
      {rvm::otherwise, W[14]},
  };
  const rvm::Row<int32_t> p_rows[] = {
      {when([&] { return asp() && s.named(kB, u.PL46); }), W[15]},
      {when([&] { return asp() && s.at_start_of_A(u.PL50s) && s.stress(kA, 0); }), W[16]},
      {when([&] { return asp() && s.stress(kA, 0); }), W[17]},
      {when(asp), W[18]},
      {when([&] { return s.is(kB, u.name_R) && s.stress(kB, 0); }), W[19]},
      {rvm::otherwise, W[20]},
  };
  auto first = [&](std::span<const rvm::Row<int32_t>> rows) {
    static const rvm::Place nowhere = [] { return true; };
    const rvm::Row<int32_t>* row = rvm::first_row(r, rows, nowhere);
    return row != nullptr ? row->value : V[14];
  };
  // Row 2, the voiceless stops.
  auto voiceless = [&] {
    if (s.named(kB, u.PL71)) return static_cast<int32_t>(W[0]);  // 2a
    if (s.named(kA, PL[51])) return first(t_rows);              // 2b
    if (s.named(kA, PL[50])) return first(k_rows);              // 2c
    if (s.named(kA, PL[49])) return first(p_rows);              // 2d
    return static_cast<int32_t>(W[21]);                          // 2e
  };
  if (!(s.is(kB, u.stop) || s.is(kB, u.nas) || s.is(kB, u.fric)) && s.A() && !r.is(u.voic))
    return dur.set(r, voiceless());
  return dur.set(r, pick(r, {
      {when([&] { return s.is(kB, u.stop) || s.is(kB, u.nas) || s.is(kB, u.fric); }), 0,            // 1
       {{when([&] { return s.named(kA, PL[51]) && s.is(kB, u.nas); }), V[0]}, {rvm::otherwise, V[1]}}},
      {when([&] { return s.is(kB, u.front) && (s.is(kA, u.alv) || s.is(kA, u.vel)); }), V[2]},       // 3
      {when([&] { return s.named(kA, u.PL74); }), 0,                                                  // 4
       {{when([&] { return !s.at_transition(u.PL51s) && (s.is(kB, u.name_l) || s.is(kB, u.name_r)); }), V[3]},
        {when([&] {
           return s.named(kB, u.PL67) || s.named(kB, u.PL72) || s.named(kB, u.PL73) || s.named(kB, u.PL57);
         }), V[4]},
        {when([&] { return s.named(kB, u.PL76); }), V[5]},
        {when([&] { return s.named(kB, u.PL46); }), V[6]},
        {rvm::otherwise, V[7]}}},
      {when([&] { return s.named(kA, u.PL75) && s.named(kB, u.PL73); }), V[8]},                       // 5
      {when([&] {                                                                                      // 6
         return s.A() && !r.is(u.lab) && !r.is(u.name_F) && s.is(kB, u.vow) && !s.stress(kB, 0);
       }), V[9]},
      {when([&] { return s.named(kA, u.PL48); }), V[10]},                                             // 7
      {when([&] { return s.named(kA, u.PL75) && s.named(kB, u.PL46); }), 0,                           // 8
       {{when([&] { return s.named(kA1, u.PL61); }), V[11]}, {rvm::otherwise, V[12]}}},
      {when([&] { return s.named(kA, PL[53]) && s.named(kB, u.PL46); }), V[13]},                      // 9
  }, V[14]));                                                                                          // 10
}
RVM_SHARED(get_eng_stop_trans_dur);

// get_eng_son_trans_dur(dur): after a liquid or glide, by which one it is
// and the phone after it.
bool get_eng_son_trans_dur(rvm::Rule& r, const ConsTransUses& u, rvm::IntVar dur) {
  const Sides s{r, u};
  const auto& PL = u.PL;
  auto named_any = [&](std::initializer_list<const rvm::use::Text*> ts) {
    for (const rvm::use::Text* t : ts)
      if (s.named(kB, *t)) return true;
    return false;
  };
  auto obstruent_or_nasal = [&] { return s.is(kB, u.nas) || s.is(kB, u.stop) || s.is(kB, u.fric); };
  // Between A-1 and A: every mark from A's start leftwards up to A-1.
  auto between_A1_and_A = [&](const rvm::use::Streams& list) { return s.at_start_of_A(list); };
  int32_t t = kTransSon55[7];  // an A that is none of the four: 30
  if (s.named(kA, PL[55])) {
    const auto& V = kTransSon55;
    t = pick(r, {
        {when([&] { return s.named(kB, u.PL46); }), V[0]},
        {when([&] { return s.named(kB, u.PL66); }), V[1]},
        {when([&] { return !s.at_transition(u.PL51s) && s.named(kB, PL[50]); }), V[2]},
        {when([&] { return s.named(kB, u.PL71); }), V[3]},
        {when([&] { return s.is(kB, u.alv) || s.is(kB, u.pal) || obstruent_or_nasal(); }), V[4]},
        {when([&] { return named_any({&u.PL60, &u.PL76}); }), V[5]},
        {when([&] { return s.is(kB, u.son) && !s.is(kB, u.name_o) && !s.is(kB, u.name_c); }), V[6]},
    }, V[7]);
  } else if (s.named(kA, u.PL61)) {
    const auto& V = kTransSon61;
    t = pick(r, {
        {when(obstruent_or_nasal), V[0]},
        {when([&] { return s.at_start_of_A(u.PL50s); }), 0,
         {{when([&] { return s.named(kB, u.PL60); }), V[1]}, {when([&] { return s.is(kB, u.front); }), V[2]},
          {rvm::otherwise, V[3]}}},
        {when([&] { return s.named(kB, PL[54]); }), V[4]},
        {when([&] { return named_any({&u.PL73, &u.PL81, &u.PL57, &u.PL62, &u.PL79}); }), V[5]},
        {when([&] { return named_any({&u.PL65, &u.PL67}); }), V[6]},
        {when([&] { return s.is(kB, u.son) && !s.is(kB, u.name_l) && !s.is(kB, u.name_r); }), V[7]},
        {when([&] { return s.is(kB, u.vel); }), V[8]},
    }, V[9]);
  } else if (s.named(kA, u.PL62)) {
    const auto& V = kTransSon62;
    t = pick(r, {
        {when([&] { return !s.at_transition(u.PL51s) && s.named(kB, u.PL71); }), V[0]},
        {when([&] { return s.named(kB, u.PL76); }), V[1]},
        {when([&] { return !s.at_transition(u.PL51s) && s.named(kB, PL[55]); }), V[2]},
        {when([&] {
           return !between_A1_and_A(u.PL51s) && s.is(kA1, u.name_a) && !s.at_transition(u.PL51s) && s.named(kB, u.PL61);
         }), V[3]},
        {when([&] { return s.is(kB, u.con) && !s.is(kB, u.alv) && !s.is(kB, u.pal); }), V[4]},
    }, V[5]);
  } else if (s.named(kA, PL[54])) {
    const auto& V = kTransSon54;
    t = pick(r, {
        {when([&] { return s.is(kB, u.front) || s.is(kB, u.name_X); }), V[0]},
        {when([&] { return !s.at_transition(u.PL51s) && (s.named(kB, u.PL61) || s.named(kB, PL[55])); }), V[1]},
        {when([&] { return s.named(kB, u.PL61); }), V[2]},
        {when([&] { return s.named(kB, PL[55]); }), V[3]},
        {when([&] { return s.is(kB, u.son); }), V[4]},
        {when([&] { return s.is(kB, u.con); }), V[5]},
    }, V[6]);
  }
  return dur.set(r, t);
}
RVM_SHARED(get_eng_son_trans_dur);

}  // namespace enus61::speech
