# Level 5, Asia: hidden words, map places and the free-text questions F and G. The lines
# between "# generate" and "# end generate" are written by roam-facts from the fact tables
# (content/facts/README.md); the others are written by hand, each after its source note.

section 35 ASHiddenWords
# generate hidden asia
# countries.tsv AFG capital
Kabul,Kyusrplba
# countries.tsv AZE capital
Baku,Bgedcakiu
# countries.tsv BGD capital
Dhaka,gecbakihD
# countries.tsv BTN name
Bhutan,Banhtursy
# countries.tsv BRN name
Brunei,Beinsrput
# countries.tsv CHN name
China,gedbanihC
# countries.tsv IND name
India,Icbagedin
# countries.tsv JPN name
Japan,Jcagdehnp
# countries.tsv JPN capital
Tokyo,yokdegbcT
# countries.tsv KAZ capital
Astana,Astkhinla
# countries.tsv KOR capital
Seoul,Suolgdeba
# countries.tsv LAO name
Laos,Lgedcbaos
# countries.tsv MDV capital
Male,gedcbaliM
# countries.tsv NPL name
Nepal,Nldegabcp
# countries.tsv PHL capital
Manila,Malniuprs
# countries.tsv RUS name
Russia,sucagediR
# countries.tsv RUS capital
Moscow,odegbcwsM
# countries.tsv TLS capital
Dili,abcegiklD
# countries.tsv VNM capital
Hanoi,Hysrponia
# Britannica, Ganges River
Ganges,snihkegaG
# Britannica, Indus River
Indus,Icbedgnsu
# Britannica, Mekong River
Mekong,Mihkloneg
# Britannica, Tibet (a region of south-western China)
Tibet,ibeyprstT
# Britannica, Gobi (a desert of Mongolia and China)
Gobi,Gpsrutbio
# Britannica, Kyoto (a city of Japan)
Kyoto,Kytogdeba
# Britannica, Osaka (a city of Japan)
Osaka,ihkmlnasO
# Britannica, Mumbai (a city of India)
Mumbai,Mumoihkab
# Britannica, Delhi (a city of India)
Delhi,Dabceghil
# Britannica, Tamil (a people of southern India and Sri Lanka)
Tamil,Tcagediml
# end generate

section 55 ASMapPlaces
# generate map-countries asia
# atlas places/asia-area.tsv AFG label point (274, 152)
Afghanistan,274,152
# atlas places/asia-area.tsv BGD label point (329, 185)
Bangladesh,329,185
# atlas places/asia-area.tsv BRN label point (399, 231)
Brunei,399,231
# atlas places/asia-area.tsv CHN label point (372, 159)
China,372,159
# atlas places/asia-area.tsv GEO label point (241, 113)
Georgia,241,113
# atlas places/asia-area.tsv IND label point (301, 189)
India,301,189
# atlas places/asia-area.tsv IDN label point (399, 246)
Indonesia,399,246
# atlas places/asia-area.tsv JPN label point (431, 124)
Japan,431,124
# atlas places/asia-area.tsv KAZ label point (294, 115)
Kazakhstan,294,115
# atlas places/asia-area.tsv KOR label point (411, 135)
South Korea,411,135
# atlas places/asia-area.tsv KGZ label point (298, 135)
Kyrgyzstan,298,135
# atlas places/asia-area.tsv MDV label point (282, 236)
Maldives,282,236
# atlas places/asia-area.tsv MNG label point (356, 123)
Mongolia,356,123
# atlas places/asia-area.tsv MMR label point (346, 191)
Myanmar,346,191
# atlas places/asia-area.tsv NPL label point (313, 173)
Nepal,313,173
# atlas places/asia-area.tsv PAK label point (274, 169)
Pakistan,274,169
# atlas places/asia-area.tsv PHL label point (412, 192)
Philippines,412,192
# atlas places/asia-area.tsv RUS label point (354, 79)
Russia,354,79
# atlas places/asia-area.tsv SGP label point (369, 245)
Singapore,369,245
# atlas places/asia-area.tsv LKA label point (303, 230)
Sri Lanka,303,230
# atlas places/asia-area.tsv THA label point (360, 207)
Thailand,360,207
# atlas places/asia-area.tsv TLS label point (434, 258)
East Timor,434,258
# atlas places/asia-area.tsv UZB label point (277, 131)
Uzbekistan,277,131
# atlas places/asia-area.tsv VNM label point (369, 189)
Vietnam,369,189
# end generate

section 65 ASCapitals
# generate capital asia
# countries.tsv AFG capital "Kabul" = countries-list AF.capital = country-json "Afghanistan"; wrong: capital of GEO, capital of MYS, capital of BTN
What is the capital of Afghanistan?;Kabul;Tbilisi;Kuala Lumpur;Thimphu;1
# countries.tsv ARM capital "Yerevan" = countries-list AM.capital = country-json "Armenia"; wrong: capital of THA, capital of LAO, capital of KOR
What is the capital of Armenia?;Bangkok;Yerevan;Vientiane;Seoul;2
# countries.tsv AZE capital "Baku" = countries-list AZ.capital = country-json "Azerbaijan"; wrong: capital of THA, capital of BGD, capital of SGP
What is the capital of Azerbaijan?;Bangkok;Dhaka;Baku;Singapore;3
# countries.tsv BGD capital "Dhaka" = countries-list BD.capital = country-json "Bangladesh"; wrong: capital of GEO, capital of MDV, capital of IND
What is the capital of Bangladesh?;Tbilisi;Male;New Delhi;Dhaka;4
# countries.tsv BTN capital "Thimphu" = countries-list BT.capital = country-json "Bhutan"; wrong: capital of UZB, capital of GEO, capital of KHM
What is the capital of Bhutan?;Thimphu;Tashkent;Tbilisi;Phnom Penh;1
# countries.tsv BRN capital "Bandar Seri Begawan" = countries-list BN.capital = country-json "Brunei"; wrong: capital of KOR, capital of ARM, capital of KHM
What is the capital of Brunei?;Seoul;Bandar Seri Begawan;Yerevan;Phnom Penh;2
# countries.tsv KHM capital "Phnom Penh" = countries-list KH.capital = country-json "Cambodia"; wrong: capital of PRK, capital of NPL, capital of TLS
What is the capital of Cambodia?;Pyongyang;Kathmandu;Phnom Penh;Dili;3
# countries.tsv CHN capital "Beijing" = countries-list CN.capital; country-json "China" has "Peking" (local or older name; the two above agree); wrong: capital of SGP, capital of KHM, capital of MYS
What is the capital of China?;Singapore;Phnom Penh;Kuala Lumpur;Beijing;4
# countries.tsv GEO capital "Tbilisi" = countries-list GE.capital = country-json "Georgia"; wrong: capital of MNG, capital of NPL, capital of MYS
What is the capital of Georgia?;Tbilisi;Ulaanbaatar;Kathmandu;Kuala Lumpur;1
# countries.tsv IND capital "New Delhi" = countries-list IN.capital = country-json "India"; wrong: capital of TJK, capital of MMR, capital of ARM
What is the capital of India?;Dushanbe;New Delhi;Naypyidaw;Yerevan;2
# countries.tsv JPN capital "Tokyo" = countries-list JP.capital = country-json "Japan"; wrong: capital of UZB, capital of AZE, capital of KAZ
What is the capital of Japan?;Tashkent;Baku;Tokyo;Astana;3
# countries.tsv KAZ capital "Astana" = countries-list KZ.capital = country-json "Kazakhstan"; wrong: capital of TJK, capital of PRK, capital of SGP
What is the capital of Kazakhstan?;Dushanbe;Pyongyang;Singapore;Astana;4
# countries.tsv PRK capital "Pyongyang" = countries-list KP.capital = country-json "North Korea"; wrong: capital of KGZ, capital of PAK, capital of KHM
What is the capital of North Korea?;Pyongyang;Bishkek;Islamabad;Phnom Penh;1
# countries.tsv KOR capital "Seoul" = countries-list KR.capital = country-json "South Korea"; wrong: capital of TJK, capital of RUS, capital of AZE
What is the capital of South Korea?;Dushanbe;Seoul;Moscow;Baku;2
# countries.tsv KGZ capital "Bishkek" = countries-list KG.capital = country-json "Kyrgyzstan"; wrong: capital of KAZ, capital of MNG, capital of TJK
What is the capital of Kyrgyzstan?;Astana;Ulaanbaatar;Bishkek;Dushanbe;3
# countries.tsv LAO capital "Vientiane" = countries-list LA.capital = country-json "Laos"; wrong: capital of SGP, capital of CHN, capital of UZB
What is the capital of Laos?;Singapore;Beijing;Tashkent;Vientiane;4
# countries.tsv MYS capital "Kuala Lumpur" = countries-list MY.capital (Kuala Lumpur is the capital; the government sits in Putrajaya, which no capital question offers) = country-json "Malaysia"; wrong: capital of MDV, capital of LAO, capital of TJK
What is the capital of Malaysia?;Kuala Lumpur;Male;Vientiane;Dushanbe;1
# countries.tsv MDV capital "Male" = countries-list MV.capital = country-json "Maldives"; wrong: capital of GEO, capital of THA, capital of PRK
What is the capital of the Maldives?;Tbilisi;Male;Bangkok;Pyongyang;2
# countries.tsv MNG capital "Ulaanbaatar"; countries-list MN.capital "Ulan Bator": "Ulaanbaatar" is the spelling of today's English reference works; "Ulan Bator" is the older one; country-json "Mongolia" has "Ulan Bator" (local or older name; the two above agree); wrong: capital of IND, capital of PAK, capital of CHN
What is the capital of Mongolia?;New Delhi;Islamabad;Ulaanbaatar;Beijing;3
# countries.tsv MMR capital "Naypyidaw" = countries-list MM.capital; country-json "Myanmar" has "Rangoon (Yangon)" (local or older name; the two above agree); wrong: capital of LAO, capital of RUS, capital of TLS
What is the capital of Myanmar?;Vientiane;Moscow;Dili;Naypyidaw;4
# countries.tsv NPL capital "Kathmandu" = countries-list NP.capital = country-json "Nepal"; wrong: capital of CHN, capital of LAO, capital of BRN
What is the capital of Nepal?;Kathmandu;Beijing;Vientiane;Bandar Seri Begawan;1
# countries.tsv PAK capital "Islamabad" = countries-list PK.capital = country-json "Pakistan"; wrong: capital of MYS, capital of GEO, capital of MDV
What is the capital of Pakistan?;Kuala Lumpur;Islamabad;Tbilisi;Male;2
# countries.tsv PHL capital "Manila" = countries-list PH.capital = country-json "Philippines"; wrong: capital of BRN, capital of MYS, capital of TJK
What is the capital of the Philippines?;Bandar Seri Begawan;Kuala Lumpur;Manila;Dushanbe;3
# countries.tsv RUS capital "Moscow" = countries-list RU.capital = country-json "Russia"; wrong: capital of PRK, capital of AZE, capital of BGD
What is the capital of Russia?;Pyongyang;Baku;Dhaka;Moscow;4
# countries.tsv SGP capital "Singapore" = countries-list SG.capital = country-json "Singapore"; wrong: capital of MNG, capital of TJK, capital of VNM
What is the capital of Singapore?;Singapore;Ulaanbaatar;Dushanbe;Hanoi;1
# countries.tsv TJK capital "Dushanbe" = countries-list TJ.capital = country-json "Tajikistan"; wrong: capital of VNM, capital of JPN, capital of LAO
What is the capital of Tajikistan?;Hanoi;Dushanbe;Tokyo;Vientiane;2
# countries.tsv THA capital "Bangkok" = countries-list TH.capital = country-json "Thailand"; wrong: capital of PHL, capital of MMR, capital of SGP
What is the capital of Thailand?;Manila;Naypyidaw;Bangkok;Singapore;3
# countries.tsv TLS capital "Dili" = countries-list TL.capital; country-json "Timor-Leste" has "" (local or older name; the two above agree); wrong: capital of UZB, capital of BGD, capital of BRN
What is the capital of East Timor?;Tashkent;Dhaka;Bandar Seri Begawan;Dili;4
# countries.tsv TKM capital "Ashgabat" = countries-list TM.capital = country-json "Turkmenistan"; wrong: capital of MYS, capital of SGP, capital of MMR
What is the capital of Turkmenistan?;Ashgabat;Kuala Lumpur;Singapore;Naypyidaw;1
# countries.tsv UZB capital "Tashkent" = countries-list UZ.capital; country-json "Uzbekistan" has "Toskent" (local or older name; the two above agree); wrong: capital of PAK, capital of AZE, capital of ARM
What is the capital of Uzbekistan?;Islamabad;Tashkent;Baku;Yerevan;2
# countries.tsv VNM capital "Hanoi" = countries-list VN.capital = country-json "Vietnam"; wrong: capital of MYS, capital of MMR, capital of KOR
What is the capital of Vietnam?;Kuala Lumpur;Naypyidaw;Hanoi;Seoul;3
# end generate
# generate capital-of asia
# countries.tsv AFG capital "Kabul" = countries-list AF.capital = country-json "Afghanistan"; wrong: capital of KGZ, capital of BGD, capital of AZE
Kabul is the capital of ...;Kyrgyzstan;Bangladesh;Azerbaijan;Afghanistan;4
# countries.tsv ARM capital "Yerevan" = countries-list AM.capital = country-json "Armenia"; wrong: capital of TLS, capital of SGP, capital of PHL
Yerevan is the capital of ...;Armenia;East Timor;Singapore;Philippines;1
# countries.tsv AZE capital "Baku" = countries-list AZ.capital = country-json "Azerbaijan"; wrong: capital of AFG, capital of THA, capital of PHL
Baku is the capital of ...;Afghanistan;Azerbaijan;Thailand;Philippines;2
# countries.tsv BGD capital "Dhaka" = countries-list BD.capital = country-json "Bangladesh"; wrong: capital of KGZ, capital of PRK, capital of MDV
Dhaka is the capital of ...;Kyrgyzstan;North Korea;Bangladesh;Maldives;3
# countries.tsv BTN capital "Thimphu" = countries-list BT.capital = country-json "Bhutan"; wrong: capital of IND, capital of MDV, capital of AZE
Thimphu is the capital of ...;India;Maldives;Azerbaijan;Bhutan;4
# countries.tsv BRN capital "Bandar Seri Begawan" = countries-list BN.capital = country-json "Brunei"; wrong: capital of KAZ, capital of MDV, capital of PRK
Bandar Seri Begawan is the capital of ...;Brunei;Kazakhstan;Maldives;North Korea;1
# countries.tsv KHM capital "Phnom Penh" = countries-list KH.capital = country-json "Cambodia"; wrong: capital of RUS, capital of BTN, capital of IND
Phnom Penh is the capital of ...;Russia;Cambodia;Bhutan;India;2
# countries.tsv CHN capital "Beijing" = countries-list CN.capital; country-json "China" has "Peking" (local or older name; the two above agree); wrong: capital of KGZ, capital of GEO, capital of AZE
Beijing is the capital of ...;Kyrgyzstan;Georgia;China;Azerbaijan;3
# countries.tsv GEO capital "Tbilisi" = countries-list GE.capital = country-json "Georgia"; wrong: capital of MMR, capital of BTN, capital of PAK
Tbilisi is the capital of ...;Myanmar;Bhutan;Pakistan;Georgia;4
# countries.tsv IND capital "New Delhi" = countries-list IN.capital = country-json "India"; wrong: capital of MYS, capital of BRN, capital of PAK
New Delhi is the capital of ...;India;Malaysia;Brunei;Pakistan;1
# countries.tsv JPN capital "Tokyo" = countries-list JP.capital = country-json "Japan"; wrong: capital of PAK, capital of MYS, capital of BRN
Tokyo is the capital of ...;Pakistan;Japan;Malaysia;Brunei;2
# countries.tsv KAZ capital "Astana" = countries-list KZ.capital = country-json "Kazakhstan"; wrong: capital of CHN, capital of BTN, capital of MDV
Astana is the capital of ...;China;Bhutan;Kazakhstan;Maldives;3
# countries.tsv PRK capital "Pyongyang" = countries-list KP.capital = country-json "North Korea"; wrong: capital of GEO, capital of ARM, capital of AZE
Pyongyang is the capital of ...;Georgia;Armenia;Azerbaijan;North Korea;4
# countries.tsv KOR capital "Seoul" = countries-list KR.capital = country-json "South Korea"; wrong: capital of MDV, capital of TKM, capital of SGP
Seoul is the capital of ...;South Korea;Maldives;Turkmenistan;Singapore;1
# countries.tsv KGZ capital "Bishkek" = countries-list KG.capital = country-json "Kyrgyzstan"; wrong: capital of MMR, capital of RUS, capital of KOR
Bishkek is the capital of ...;Myanmar;Kyrgyzstan;Russia;South Korea;2
# countries.tsv LAO capital "Vientiane" = countries-list LA.capital = country-json "Laos"; wrong: capital of MNG, capital of CHN, capital of BRN
Vientiane is the capital of ...;Mongolia;China;Laos;Brunei;3
# countries.tsv MYS capital "Kuala Lumpur" = countries-list MY.capital (Kuala Lumpur is the capital; the government sits in Putrajaya, which no capital question offers) = country-json "Malaysia"; wrong: capital of TLS, capital of GEO, capital of LAO
Kuala Lumpur is the capital of ...;East Timor;Georgia;Laos;Malaysia;4
# countries.tsv MDV capital "Male" = countries-list MV.capital = country-json "Maldives"; wrong: capital of BTN, capital of MNG, capital of RUS
Male is the capital of ...;Maldives;Bhutan;Mongolia;Russia;1
# countries.tsv MNG capital "Ulaanbaatar"; countries-list MN.capital "Ulan Bator": "Ulaanbaatar" is the spelling of today's English reference works; "Ulan Bator" is the older one; country-json "Mongolia" has "Ulan Bator" (local or older name; the two above agree); wrong: capital of LAO, capital of ARM, capital of UZB
Ulaanbaatar is the capital of ...;Laos;Mongolia;Armenia;Uzbekistan;2
# countries.tsv MMR capital "Naypyidaw" = countries-list MM.capital; country-json "Myanmar" has "Rangoon (Yangon)" (local or older name; the two above agree); wrong: capital of BTN, capital of AFG, capital of TJK
Naypyidaw is the capital of ...;Bhutan;Afghanistan;Myanmar;Tajikistan;3
# countries.tsv NPL capital "Kathmandu" = countries-list NP.capital = country-json "Nepal"; wrong: capital of TLS, capital of UZB, capital of PHL
Kathmandu is the capital of ...;East Timor;Uzbekistan;Philippines;Nepal;4
# countries.tsv PAK capital "Islamabad" = countries-list PK.capital = country-json "Pakistan"; wrong: capital of NPL, capital of JPN, capital of TLS
Islamabad is the capital of ...;Pakistan;Nepal;Japan;East Timor;1
# countries.tsv PHL capital "Manila" = countries-list PH.capital = country-json "Philippines"; wrong: capital of KAZ, capital of MNG, capital of UZB
Manila is the capital of ...;Kazakhstan;Philippines;Mongolia;Uzbekistan;2
# countries.tsv RUS capital "Moscow" = countries-list RU.capital = country-json "Russia"; wrong: capital of CHN, capital of MDV, capital of AZE
Moscow is the capital of ...;China;Maldives;Russia;Azerbaijan;3
# countries.tsv TJK capital "Dushanbe" = countries-list TJ.capital = country-json "Tajikistan"; wrong: capital of PRK, capital of MMR, capital of THA
Dushanbe is the capital of ...;North Korea;Myanmar;Thailand;Tajikistan;4
# countries.tsv THA capital "Bangkok" = countries-list TH.capital = country-json "Thailand"; wrong: capital of MDV, capital of PAK, capital of GEO
Bangkok is the capital of ...;Thailand;Maldives;Pakistan;Georgia;1
# countries.tsv TLS capital "Dili" = countries-list TL.capital; country-json "Timor-Leste" has "" (local or older name; the two above agree); wrong: capital of VNM, capital of CHN, capital of LAO
Dili is the capital of ...;Vietnam;East Timor;China;Laos;2
# countries.tsv TKM capital "Ashgabat" = countries-list TM.capital = country-json "Turkmenistan"; wrong: capital of BRN, capital of MYS, capital of MNG
Ashgabat is the capital of ...;Brunei;Malaysia;Turkmenistan;Mongolia;3
# countries.tsv UZB capital "Tashkent" = countries-list UZ.capital; country-json "Uzbekistan" has "Toskent" (local or older name; the two above agree); wrong: capital of THA, capital of CHN, capital of BTN
Tashkent is the capital of ...;Thailand;China;Bhutan;Uzbekistan;4
# countries.tsv VNM capital "Hanoi" = countries-list VN.capital = country-json "Vietnam"; wrong: capital of NPL, capital of IND, capital of THA
Hanoi is the capital of ...;Vietnam;Nepal;India;Thailand;1
# end generate

section 75 ASNature
# Britannica, Mount Everest: 8,849 metres, the highest mountain in the world, on the border of Nepal and China
Which is the highest mountain in the world?;Mount Everest;Mount Fuji;Denali;Mont Blanc;1
# Britannica, Great Wall of China: walls built across northern China over many centuries
In which country is the Great Wall?;Japan;China;India;Thailand;2
# UNESCO World Heritage List, Taj Mahal (Agra, India)
In which country is the Taj Mahal?;China;Nepal;India;Indonesia;3
# Britannica, Mount Fuji: the highest mountain of Japan, a volcano on the island of Honshu
In which country is the volcano Mount Fuji?;China;Philippines;Vietnam;Japan;4
# UNESCO World Heritage List, Angkor (Cambodia)
In which country are the temples of Angkor?;Cambodia;Mongolia;Japan;Pakistan;1
# Britannica, Gobi: a desert of Mongolia and northern China
Which desert lies in Mongolia and northern China?;Sahara Desert;Gobi Desert;Kalahari Desert;Atacama Desert;2
# Britannica, Ganges River: the great river of northern India, sacred to Hindus
Which river of India is sacred to Hindus?;Mekong River;Yangtze River;Ganges River;Amur River;3
# Britannica, Himalayas: the mountains between the plateau of Tibet and the plains of India and Nepal
In which mountains is Mount Everest?;Andes;Alps;Ural Mountains;Himalayas;4
# generate currency asia
# countries-list AF.currency AFN = currencies.min.json "Afghan Afghani"; country-json "Afghanistan" currency_name "Afghanistan Afghani"; wrong: MYR of MYS, PKR of PAK, TMT of TKM
Which money is used in Afghanistan?;Afghan Afghani;Malaysian Ringgit;Pakistani Rupee;Turkmenistani Manat;1
# countries-list AM.currency AMD = currencies.min.json "Armenian Dram"; country-json "Armenia" currency_name "Armenian Dram"; wrong: IDR of IDN, INR of IND, AZN of AZE
Which money is used in Armenia?;Indonesian Rupiah;Armenian Dram;Indian Rupee;Azerbaijani Manat;2
# countries-list AZ.currency AZN = currencies.min.json "Azerbaijani Manat"; country-json "Azerbaijan" currency_name "Azerbaijan New Manat"; wrong: KZT of KAZ, USD of TLS, VND of VNM
Which money is used in Azerbaijan?;Kazakhstani Tenge;US Dollar;Azerbaijani Manat;Vietnamese Dong;3
# countries-list BD.currency BDT = currencies.min.json "Bangladeshi Taka"; country-json "Bangladesh" currency_name "Bangladeshi Taka"; wrong: LAK of LAO, AMD of ARM, AFN of AFG
Which money is used in Bangladesh?;Laotian Kip;Armenian Dram;Afghan Afghani;Bangladeshi Taka;4
# countries-list BT.currency BTN = currencies.min.json "Bhutanese Ngultrum"; country-json "Bhutan" currency_name "Bhutan Ngultrum"; wrong: AZN of AZE, KPW of PRK, USD of TLS
Which money is used in Bhutan?;Bhutanese Ngultrum;Azerbaijani Manat;North Korean Won;US Dollar;1
# countries-list BN.currency BND = currencies.min.json "Brunei Dollar"; country-json "Brunei" currency_name "Brunei Dollar"; wrong: TMT of TKM, MMK of MMR, MNT of MNG
Which money is used in Brunei?;Turkmenistani Manat;Brunei Dollar;Myanmar Kyat;Mongolian Tugrik;2
# countries-list KH.currency KHR = currencies.min.json "Cambodian Riel"; country-json "Cambodia" currency_name "Kampuchean Riel"; wrong: IDR of IDN, AMD of ARM, LAK of LAO
Which money is used in Cambodia?;Indonesian Rupiah;Armenian Dram;Cambodian Riel;Laotian Kip;3
# countries-list CN.currency CNY = currencies.min.json "Chinese Yuan"; country-json "China" currency_name "Yuan Renminbi"; wrong: KRW of KOR, TJS of TJK, MMK of MMR
Which money is used in China?;South Korean Won;Tajikistani Somoni;Myanmar Kyat;Chinese Yuan;4
# countries-list GE.currency GEL = currencies.min.json "Georgian Lari"; country-json "Georgia" currency_name "Georgian Lari"; wrong: UZS of UZB, INR of IND, PKR of PAK
Which money is used in Georgia?;Georgian Lari;Uzbekistani Som;Indian Rupee;Pakistani Rupee;1
# countries-list IN.currency INR = currencies.min.json "Indian Rupee"; country-json "India" currency_name "Indian Rupee"; wrong: NPR of NPL, AMD of ARM, BDT of BGD
Which money is used in India?;Nepalese Rupee;Indian Rupee;Armenian Dram;Bangladeshi Taka;2
# countries-list ID.currency IDR = currencies.min.json "Indonesian Rupiah"; country-json "Indonesia" currency_name "Indonesian Rupiah"; wrong: UZS of UZB, MYR of MYS, AFN of AFG
Which money is used in Indonesia?;Uzbekistani Som;Malaysian Ringgit;Indonesian Rupiah;Afghan Afghani;3
# countries-list JP.currency JPY = currencies.min.json "Japanese Yen"; country-json "Japan" currency_name "Japanese Yen"; wrong: KHR of KHM, INR of IND, UZS of UZB
Which money is used in Japan?;Cambodian Riel;Indian Rupee;Uzbekistani Som;Japanese Yen;4
# countries-list KZ.currency KZT = currencies.min.json "Kazakhstani Tenge"; country-json "Kazakhstan" currency_name "Tenge"; wrong: UZS of UZB, IDR of IDN, AFN of AFG
Which money is used in Kazakhstan?;Kazakhstani Tenge;Uzbekistani Som;Indonesian Rupiah;Afghan Afghani;1
# countries-list KP.currency KPW = currencies.min.json "North Korean Won"; country-json "North Korea" currency_name "North Korean Won"; wrong: USD of TLS, KZT of KAZ, BND of BRN
Which money is used in North Korea?;US Dollar;North Korean Won;Kazakhstani Tenge;Brunei Dollar;2
# countries-list KR.currency KRW = currencies.min.json "South Korean Won"; country-json "South Korea" currency_name "Korean Won"; wrong: MNT of MNG, AFN of AFG, MVR of MDV
Which money is used in South Korea?;Mongolian Tugrik;Afghan Afghani;South Korean Won;Maldivian Rufiyaa;3
# countries-list KG.currency KGS = currencies.min.json "Kyrgyz Som"; country-json "Kyrgyzstan" currency_name "Som"; wrong: MYR of MYS, MMK of MMR, BTN of BTN
Which money is used in Kyrgyzstan?;Malaysian Ringgit;Myanmar Kyat;Bhutanese Ngultrum;Kyrgyz Som;4
# countries-list LA.currency LAK = currencies.min.json "Laotian Kip"; country-json "Laos" currency_name "Lao Kip"; wrong: USD of TLS, AFN of AFG, MYR of MYS
Which money is used in Laos?;Laotian Kip;US Dollar;Afghan Afghani;Malaysian Ringgit;1
# countries-list MY.currency MYR = currencies.min.json "Malaysian Ringgit"; country-json "Malaysia" currency_name "Malaysian Ringgit"; wrong: VND of VNM, TJS of TJK, CNY of CHN
Which money is used in Malaysia?;Vietnamese Dong;Malaysian Ringgit;Tajikistani Somoni;Chinese Yuan;2
# countries-list MV.currency MVR = currencies.min.json "Maldivian Rufiyaa"; country-json "Maldives" currency_name "Maldive Rufiyaa"; wrong: PKR of PAK, BND of BRN, KGS of KGZ
Which money is used in the Maldives?;Pakistani Rupee;Brunei Dollar;Maldivian Rufiyaa;Kyrgyz Som;3
# countries-list MN.currency MNT = currencies.min.json "Mongolian Tugrik"; country-json "Mongolia" currency_name "Mongolian Tugrik"; wrong: JPY of JPN, BTN of BTN, THB of THA
Which money is used in Mongolia?;Japanese Yen;Bhutanese Ngultrum;Thai Baht;Mongolian Tugrik;4
# countries-list MM.currency MMK = currencies.min.json "Myanmar Kyat"; country-json "Myanmar" currency_name "Myanmar Kyat"; wrong: TMT of TKM, RUB of RUS, SGD of SGP
Which money is used in Myanmar?;Myanmar Kyat;Turkmenistani Manat;Russian Ruble;Singapore Dollar;1
# countries-list NP.currency NPR = currencies.min.json "Nepalese Rupee"; country-json "Nepal" currency_name "Nepalese Rupee"; wrong: BDT of BGD, CNY of CHN, LKR of LKA
Which money is used in Nepal?;Bangladeshi Taka;Nepalese Rupee;Chinese Yuan;Sri Lankan Rupee;2
# countries-list PK.currency PKR = currencies.min.json "Pakistani Rupee"; country-json "Pakistan" currency_name "Pakistan Rupee"; wrong: GEL of GEO, BND of BRN, VND of VNM
Which money is used in Pakistan?;Georgian Lari;Brunei Dollar;Pakistani Rupee;Vietnamese Dong;3
# countries-list PH.currency PHP = currencies.min.json "Philippine Peso"; country-json "Philippines" currency_name "Philippine Peso"; wrong: USD of TLS, THB of THA, LKR of LKA
Which money is used in the Philippines?;US Dollar;Thai Baht;Sri Lankan Rupee;Philippine Peso;4
# countries-list RU.currency RUB = currencies.min.json "Russian Ruble"; country-json "Russia" currency_name "Russian Ruble"; wrong: TMT of TKM, BND of BRN, SGD of SGP
Which money is used in Russia?;Russian Ruble;Turkmenistani Manat;Brunei Dollar;Singapore Dollar;1
# countries-list SG.currency SGD = currencies.min.json "Singapore Dollar"; country-json "Singapore" currency_name "Singapore Dollar"; wrong: LKR of LKA, GEL of GEO, MYR of MYS
Which money is used in Singapore?;Sri Lankan Rupee;Singapore Dollar;Georgian Lari;Malaysian Ringgit;2
# countries-list LK.currency LKR = currencies.min.json "Sri Lankan Rupee"; country-json "Sri Lanka" currency_name "Sri Lankan Rupee"; wrong: MMK of MMR, NPR of NPL, PKR of PAK
Which money is used in Sri Lanka?;Myanmar Kyat;Nepalese Rupee;Sri Lankan Rupee;Pakistani Rupee;3
# countries-list TJ.currency TJS = currencies.min.json "Tajikistani Somoni"; country-json "Tajikistan" currency_name "Tajik Somoni"; wrong: NPR of NPL, KZT of KAZ, BDT of BGD
Which money is used in Tajikistan?;Nepalese Rupee;Kazakhstani Tenge;Bangladeshi Taka;Tajikistani Somoni;4
# countries-list TH.currency THB = currencies.min.json "Thai Baht"; country-json "Thailand" currency_name "Thai Baht"; wrong: NPR of NPL, SGD of SGP, RUB of RUS
Which money is used in Thailand?;Thai Baht;Nepalese Rupee;Singapore Dollar;Russian Ruble;1
# countries-list TL.currency USD = currencies.min.json "US Dollar"; country-json "Timor-Leste" currency_name ""; wrong: INR of IND, AMD of ARM, GEL of GEO
Which money is used in East Timor?;Indian Rupee;US Dollar;Armenian Dram;Georgian Lari;2
# countries-list TM.currency TMT = currencies.min.json "Turkmenistani Manat"; country-json "Turkmenistan" currency_name "Manat"; wrong: SGD of SGP, VND of VNM, MYR of MYS
Which money is used in Turkmenistan?;Singapore Dollar;Vietnamese Dong;Turkmenistani Manat;Malaysian Ringgit;3
# countries-list UZ.currency UZS = currencies.min.json "Uzbekistani Som"; country-json "Uzbekistan" currency_name "Uzbekistan Sum"; Uzbekistani Som kept: the som (so'm in Uzbek); country-json 2.3.0 writes "Sum", another transliteration of the same name; wrong: THB of THA, MNT of MNG, VND of VNM
Which money is used in Uzbekistan?;Thai Baht;Mongolian Tugrik;Vietnamese Dong;Uzbekistani Som;4
# countries-list VN.currency VND = currencies.min.json "Vietnamese Dong"; country-json "Vietnam" currency_name "Vietnamese Dong"; wrong: AZN of AZE, KGS of KGZ, USD of TLS
Which money is used in Vietnam?;Vietnamese Dong;Azerbaijani Manat;Kyrgyz Som;US Dollar;1
# end generate
# generate landlocked asia
# country-json "Afghanistan" landlocked 1, costline 0; wrong: MDV costline 644 km, GEO costline 310 km, KHM costline 443 km
Which of these countries has no coast on the sea?;Maldives;Afghanistan;Georgia;Cambodia;2
# country-json "Armenia" landlocked 1, costline 0; wrong: GEO costline 310 km, BGD costline 580 km, KHM costline 443 km
Which of these countries has no coast on the sea?;Georgia;Bangladesh;Armenia;Cambodia;3
# country-json "Bhutan" landlocked 1, costline 0; wrong: BGD costline 580 km, MDV costline 644 km, GEO costline 310 km
Which of these countries has no coast on the sea?;Bangladesh;Maldives;Georgia;Bhutan;4
# country-json "Kyrgyzstan" landlocked 1, costline 0; wrong: GEO costline 310 km, BGD costline 580 km, KHM costline 443 km
Which of these countries has no coast on the sea?;Kyrgyzstan;Georgia;Bangladesh;Cambodia;1
# country-json "Laos" landlocked 1, costline 0; wrong: BGD costline 580 km, GEO costline 310 km, KHM costline 443 km
Which of these countries has no coast on the sea?;Bangladesh;Laos;Georgia;Cambodia;2
# country-json "Mongolia" landlocked 1, costline 0; wrong: MDV costline 644 km, KHM costline 443 km, GEO costline 310 km
Which of these countries has no coast on the sea?;Maldives;Cambodia;Mongolia;Georgia;3
# country-json "Nepal" landlocked 1, costline 0; wrong: KHM costline 443 km, GEO costline 310 km, MDV costline 644 km
Which of these countries has no coast on the sea?;Cambodia;Georgia;Maldives;Nepal;4
# country-json "Tajikistan" landlocked 1, costline 0; wrong: KHM costline 443 km, BGD costline 580 km, GEO costline 310 km
Which of these countries has no coast on the sea?;Tajikistan;Cambodia;Bangladesh;Georgia;1
# end generate
