// The phone features the Finnish speech and acoustic rules test, one
// handle a value under one name, for the uses list of any rule that reads
// a phone's class, voicing, sonority, length, manner, place, backness,
// rounding, transition or the h it carries.
#pragma once

#define FIN_PHONE_VALUES(X)                                                                                 \
  X(Value, vow, "phone.class=vow") X(Value, con, "phone.class=con") X(Value, glide, "phone.class=glide")    \
  X(Value, voic, "phone.voicing=voic") X(Value, son, "phone.sonority=son") X(Value, long_, "phone.length=long") \
  X(Value, stop, "phone.manner_of_artic=stop") X(Value, fric, "phone.manner_of_artic=fric")                 \
  X(Value, nas, "phone.manner_of_artic=nas") X(Value, glid, "phone.manner_of_artic=glid")                   \
  X(Value, lab, "phone.place_of_artic=lab") X(Value, alv, "phone.place_of_artic=alv")                       \
  X(Value, pal, "phone.place_of_artic=pal") X(Value, vel, "phone.place_of_artic=vel")                       \
  X(Value, high, "phone.place_of_artic=high") X(Value, mid, "phone.place_of_artic=mid")                     \
  X(Value, low, "phone.place_of_artic=low") X(Value, front, "phone.backness=front")                         \
  X(Value, back, "phone.backness=back") X(Value, round, "phone.rounding=round")                             \
  X(Value, asp, "phone.transition=asp") X(Value, after_h, "phone.after=h") X(Value, after_hh, "phone.after=hh")
