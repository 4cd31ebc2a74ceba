# Level 8, Oceania: hidden words, map places and the free-text questions F and G. The lines
# between "# generate" and "# end generate" are written by roam-facts from the fact tables
# (content/facts/README.md); the others are written by hand, each after its source note.

section 38 OCHiddenWords
# generate hidden oceania
# countries.tsv FJI name
Fiji,hijklmnoF
# countries.tsv FJI capital
Suva,vutrpihaS
# countries.tsv WSM name
Samoa,onmlkihaS
# countries.tsv WSM capital
Apia,Aiayutpsr
# countries.tsv TON name
Tonga,ysruonagT
# countries.tsv KIR capital
Tarawa,Thayrspwu
# countries.tsv MHL capital
Majuro,Majoprstu
# countries.tsv PLW name
Palau,uihonmlaP
# countries.tsv NRU name
Nauru,Npsrutyag
# countries.tsv TUV name
Tuvalu,vucagedlT
# Britannica, Sydney (a city of New South Wales, Australia)
Sydney,ydelmnokS
# Britannica, Perth (the capital of Western Australia)
Perth,Pyutsrihe
# Britannica, Darwin (the capital of the Northern Territory, Australia)
Darwin,wronihkaD
# Britannica, Hobart (the capital of Tasmania, Australia)
Hobart,baorsptuH
# Britannica, Maori (the Polynesian people of New Zealand)
Maori,Mtuprsoia
# Britannica, Uluru (a great rock of the Northern Territory, Australia)
Uluru,lkyutpsrU
# Britannica, Murray River (Australia)
Murray,Mantuprsy
# Britannica, Tasman Sea (between Australia and New Zealand)
Tasman,Tsalmnohk
# Britannica, Otago (a region of the South Island of New Zealand)
Otago,agyrsptOo
# Britannica, Cairns (a city of Queensland, Australia)
Cairns,anitursyC
# Britannica, Tahiti (an island of French Polynesia)
Tahiti,tegacbihT
# Britannica, Guam (an island of the western Pacific, a territory of the United States)
Guam,yGamtursp
# end generate

section 58 OCMapPlaces
# generate map-cities oceania
# atlas places/oceania-area.tsv AUS capital point (343, 213)
Canberra,343,213
# atlas places/oceania-area.tsv NZL capital point (427, 241)
Wellington,427,241
# atlas places/oceania-area.tsv PNG capital point (331, 106)
Port Moresby,331,106
# atlas places/oceania-area.tsv FJI capital point (454, 147)
Suva,454,147
# atlas places/oceania-area.tsv SLB capital point (383, 107)
Honiara,383,107
# atlas places/oceania-area.tsv VUT capital point (411, 134)
Port Vila,411,134
# atlas places/oceania-area.tsv WSM capital point (493, 135)
Apia,493,135
# atlas places/oceania-area.tsv TON capital point (476, 164)
Nuku'alofa,476,164
# atlas places/oceania-area.tsv KIR capital point (442, 72)
Tarawa,442,72
# atlas places/oceania-area.tsv FSM capital point (376, 40)
Palikir,376,40
# atlas places/oceania-area.tsv MHL capital point (430, 41)
Majuro,430,41
# atlas places/oceania-area.tsv PLW capital point (279, 40)
Ngerulmud,279,40
# atlas places/oceania-area.tsv TUV capital point (461, 108)
Funafuti,461,108
# places.tsv city Brisbane (-27.47, 153.03: Britannica, Brisbane) projected as the atlas projects oceania, on AUS at (355, 180) (moved 1 px onto its country)
Brisbane,355,180
# places.tsv city Perth (-31.95, 115.86: Britannica, Perth (Western Australia)) projected as the atlas projects oceania, on AUS at (229, 215)
Perth,229,215
# places.tsv city Adelaide (-34.93, 138.60: Britannica, Adelaide) projected as the atlas projects oceania, on AUS at (307, 213) (moved 1 px onto its country)
Adelaide,307,213
# places.tsv city Darwin (-12.46, 130.84: Britannica, Darwin (Northern Territory)) projected as the atlas projects oceania, on AUS at (268, 124) (moved 1 px onto its country)
Darwin,268,124
# places.tsv city Hobart (-42.88, 147.33: Britannica, Hobart) projected as the atlas projects oceania, on AUS at (338, 243) (moved 1 px onto its country)
Hobart,338,243
# places.tsv city Alice Springs (-23.70, 133.88: Britannica, Alice Springs) projected as the atlas projects oceania, on AUS at (284, 170)
Alice Springs,284,170
# places.tsv city Cairns (-16.92, 145.77: Britannica, Cairns) projected as the atlas projects oceania, on AUS at (326, 139) (moved 1 px onto its country)
Cairns,326,139
# places.tsv city Auckland (-36.85, 174.76: Britannica, Auckland) projected as the atlas projects oceania, on NZL at (429, 225) (moved 2 px onto its country)
Auckland,429,225
# end generate

section 68 OCCapitals
# generate capital oceania
# countries.tsv AUS capital "Canberra" = countries-list AU.capital = country-json "Australia"; wrong: capital of NZL, capital of MHL, capital of TUV
What is the capital of Australia?;Canberra;Wellington;Majuro;Funafuti;1
# countries.tsv NZL capital "Wellington" = countries-list NZ.capital = country-json "New Zealand"; wrong: capital of FJI, capital of PNG, capital of KIR
What is the capital of New Zealand?;Suva;Wellington;Port Moresby;Tarawa;2
# countries.tsv PNG capital "Port Moresby" = countries-list PG.capital = country-json "Papua New Guinea"; wrong: capital of TUV, capital of TON, capital of FJI
What is the capital of Papua New Guinea?;Funafuti;Nuku'alofa;Port Moresby;Suva;3
# countries.tsv FJI capital "Suva" = countries-list FJ.capital = country-json "Fiji Islands"; wrong: capital of PLW, capital of PNG, capital of WSM
What is the capital of Fiji?;Ngerulmud;Port Moresby;Apia;Suva;4
# countries.tsv SLB capital "Honiara" = countries-list SB.capital = country-json "Solomon Islands"; wrong: capital of FJI, capital of NZL, capital of PLW
What is the capital of the Solomon Islands?;Honiara;Suva;Wellington;Ngerulmud;1
# countries.tsv VUT capital "Port Vila" = countries-list VU.capital = country-json "Vanuatu"; wrong: capital of PLW, capital of TUV, capital of AUS
What is the capital of Vanuatu?;Ngerulmud;Port Vila;Funafuti;Canberra;2
# countries.tsv WSM capital "Apia" = countries-list WS.capital = country-json "Samoa"; wrong: capital of FJI, capital of NZL, capital of KIR
What is the capital of Samoa?;Suva;Wellington;Apia;Tarawa;3
# countries.tsv TON capital "Nuku'alofa" = countries-list TO.capital = country-json "Tonga"; wrong: capital of WSM, capital of SLB, capital of NZL
What is the capital of Tonga?;Apia;Honiara;Wellington;Nuku'alofa;4
# countries.tsv KIR capital "Tarawa"; countries-list KI.capital "South Tarawa": South Tarawa is the part of the atoll of Tarawa where the government sits; English reference works give the capital as Tarawa; country-json "Kiribati" has "Bairiki" (local or older name; the two above agree); wrong: capital of TON, capital of TUV, capital of AUS
What is the capital of Kiribati?;Tarawa;Nuku'alofa;Funafuti;Canberra;1
# countries.tsv FSM capital "Palikir" = countries-list FM.capital = country-json "Micronesia, Federated States of"; wrong: capital of WSM, capital of AUS, capital of VUT
What is the capital of Micronesia?;Apia;Palikir;Canberra;Port Vila;2
# countries.tsv MHL capital "Majuro" = countries-list MH.capital; country-json "Marshall Islands" has "Dalap-Uliga-Darrit" (local or older name; the two above agree); wrong: capital of FJI, capital of AUS, capital of KIR
What is the capital of the Marshall Islands?;Suva;Canberra;Majuro;Tarawa;3
# countries.tsv PLW capital "Ngerulmud" = countries-list PW.capital; country-json "Palau" has "Koror" (local or older name; the two above agree); wrong: capital of TON, capital of VUT, capital of FJI
What is the capital of Palau?;Nuku'alofa;Port Vila;Suva;Ngerulmud;4
# countries.tsv TUV capital "Funafuti" = countries-list TV.capital = country-json "Tuvalu"; wrong: capital of VUT, capital of FSM, capital of SLB
What is the capital of Tuvalu?;Funafuti;Port Vila;Palikir;Honiara;1
# end generate
# generate capital-of oceania
# countries.tsv AUS capital "Canberra" = countries-list AU.capital = country-json "Australia"; wrong: capital of TUV, capital of KIR, capital of VUT
Canberra is the capital of ...;Tuvalu;Australia;Kiribati;Vanuatu;2
# countries.tsv NZL capital "Wellington" = countries-list NZ.capital = country-json "New Zealand"; wrong: capital of PNG, capital of MHL, capital of FJI
Wellington is the capital of ...;Papua New Guinea;Marshall Islands;New Zealand;Fiji;3
# countries.tsv PNG capital "Port Moresby" = countries-list PG.capital = country-json "Papua New Guinea"; wrong: capital of VUT, capital of TON, capital of FJI
Port Moresby is the capital of ...;Vanuatu;Tonga;Fiji;Papua New Guinea;4
# countries.tsv FJI capital "Suva" = countries-list FJ.capital = country-json "Fiji Islands"; wrong: capital of SLB, capital of TUV, capital of TON
Suva is the capital of ...;Fiji;Solomon Islands;Tuvalu;Tonga;1
# countries.tsv SLB capital "Honiara" = countries-list SB.capital = country-json "Solomon Islands"; wrong: capital of AUS, capital of PNG, capital of WSM
Honiara is the capital of ...;Australia;Solomon Islands;Papua New Guinea;Samoa;2
# countries.tsv VUT capital "Port Vila" = countries-list VU.capital = country-json "Vanuatu"; wrong: capital of AUS, capital of SLB, capital of TUV
Port Vila is the capital of ...;Australia;Solomon Islands;Vanuatu;Tuvalu;3
# countries.tsv WSM capital "Apia" = countries-list WS.capital = country-json "Samoa"; wrong: capital of VUT, capital of FSM, capital of FJI
Apia is the capital of ...;Vanuatu;Micronesia;Fiji;Samoa;4
# countries.tsv TON capital "Nuku'alofa" = countries-list TO.capital = country-json "Tonga"; wrong: capital of AUS, capital of FJI, capital of SLB
Nuku'alofa is the capital of ...;Tonga;Australia;Fiji;Solomon Islands;1
# countries.tsv KIR capital "Tarawa"; countries-list KI.capital "South Tarawa": South Tarawa is the part of the atoll of Tarawa where the government sits; English reference works give the capital as Tarawa; country-json "Kiribati" has "Bairiki" (local or older name; the two above agree); wrong: capital of MHL, capital of WSM, capital of TUV
Tarawa is the capital of ...;Marshall Islands;Kiribati;Samoa;Tuvalu;2
# countries.tsv FSM capital "Palikir" = countries-list FM.capital = country-json "Micronesia, Federated States of"; wrong: capital of PNG, capital of KIR, capital of FJI
Palikir is the capital of ...;Papua New Guinea;Kiribati;Micronesia;Fiji;3
# countries.tsv MHL capital "Majuro" = countries-list MH.capital; country-json "Marshall Islands" has "Dalap-Uliga-Darrit" (local or older name; the two above agree); wrong: capital of FSM, capital of VUT, capital of FJI
Majuro is the capital of ...;Micronesia;Vanuatu;Fiji;Marshall Islands;4
# countries.tsv PLW capital "Ngerulmud" = countries-list PW.capital; country-json "Palau" has "Koror" (local or older name; the two above agree); wrong: capital of TUV, capital of AUS, capital of FSM
Ngerulmud is the capital of ...;Palau;Tuvalu;Australia;Micronesia;1
# countries.tsv TUV capital "Funafuti" = countries-list TV.capital = country-json "Tuvalu"; wrong: capital of NZL, capital of FJI, capital of PNG
Funafuti is the capital of ...;New Zealand;Tuvalu;Fiji;Papua New Guinea;2
# end generate
# generate city-in oceania
# places.tsv Sydney in AUS (Britannica, Sydney; on AUS on the atlas map); wrong: a country of oceania, a country of oceania, a country of oceania
In which country is the city of Sydney?;New Zealand;Fiji;Australia;Samoa;3
# places.tsv Melbourne in AUS (Britannica, Melbourne; on AUS on the atlas map); wrong: a country of oceania, a country of oceania, a country of oceania
In which country is the city of Melbourne?;Palau;Solomon Islands;Papua New Guinea;Australia;4
# places.tsv Brisbane in AUS (Britannica, Brisbane; on AUS on the atlas map); wrong: a country of oceania, a country of oceania, a country of oceania
In which country is the city of Brisbane?;Australia;Micronesia;Nauru;Palau;1
# places.tsv Perth in AUS (Britannica, Perth (Western Australia); on AUS on the atlas map); wrong: a country of oceania, a country of oceania, a country of oceania
In which country is the city of Perth?;Palau;Australia;Tuvalu;Samoa;2
# places.tsv Adelaide in AUS (Britannica, Adelaide; on AUS on the atlas map); wrong: a country of oceania, a country of oceania, a country of oceania
In which country is the city of Adelaide?;Palau;Solomon Islands;Australia;Tonga;3
# places.tsv Darwin in AUS (Britannica, Darwin (Northern Territory); on AUS on the atlas map); wrong: a country of oceania, a country of oceania, a country of oceania
In which country is the city of Darwin?;Palau;Samoa;Micronesia;Australia;4
# places.tsv Hobart in AUS (Britannica, Hobart; on AUS on the atlas map); wrong: a country of oceania, a country of oceania, a country of oceania
In which country is the city of Hobart?;Australia;Kiribati;Nauru;Tonga;1
# places.tsv Alice Springs in AUS (Britannica, Alice Springs; on AUS on the atlas map); wrong: a country of oceania, a country of oceania, a country of oceania
In which country is the city of Alice Springs?;Micronesia;Australia;Kiribati;Samoa;2
# places.tsv Cairns in AUS (Britannica, Cairns; on AUS on the atlas map); wrong: a country of oceania, a country of oceania, a country of oceania
In which country is the city of Cairns?;Kiribati;Micronesia;Australia;Vanuatu;3
# places.tsv Auckland in NZL (Britannica, Auckland; on NZL on the atlas map); wrong: a country of oceania, a country of oceania, a country of oceania
In which country is the city of Auckland?;Marshall Islands;Kiribati;Tonga;New Zealand;4
# places.tsv Christchurch in NZL (Britannica, Christchurch; on NZL on the atlas map); wrong: a country of oceania, a country of oceania, a country of oceania
In which country is the city of Christchurch?;New Zealand;Australia;Tonga;Nauru;1
# end generate

section 78 OCNature
# Britannica, Great Barrier Reef: the largest coral reef system in the world, off Queensland, Australia
Off the coast of which country is the Great Barrier Reef?;Australia;New Zealand;Fiji;Samoa;1
# Britannica, Uluru: a great red rock in the Northern Territory of Australia
In which country is the great red rock Uluru?;New Zealand;Australia;Samoa;Tonga;2
# Britannica, Sydney Opera House (UNESCO World Heritage List, Sydney Opera House)
In which city is the famous Opera House by the harbour with roofs like sails?;Melbourne;Auckland;Sydney;Perth;3
# Britannica, New Zealand: a country of two main islands, the North Island and the South Island
What are the two main islands of New Zealand called?;East and West Island;Big and Little Island;Upper and Lower Island;North and South Island;4
# Britannica, kangaroo: a marsupial that lives in the wild only in Australia and New Guinea
Which animal lives in the wild in Australia and carries its young in a pouch?;Kangaroo;Giraffe;Panda;Camel;1
# Britannica, kiwi: a flightless bird of New Zealand, a symbol of the country
Which flightless bird is a symbol of New Zealand?;Ostrich;Kiwi;Penguin;Eagle;2
# Britannica, New Guinea: the island shared by Papua New Guinea and Indonesia
Which country shares the island of New Guinea with Papua New Guinea?;Australia;Fiji;Indonesia;Philippines;3
# Britannica, Murray River: for most of its course it forms the border between New South Wales and Victoria, Australia
Which river forms most of the border between New South Wales and Victoria?;Thames River;Mekong River;Waikato River;Murray River;4
# Britannica, Tasman Sea: the part of the Pacific Ocean between Australia and New Zealand
Which sea lies between Australia and New Zealand?;Tasman Sea;Coral Sea;Arafura Sea;Timor Sea;1
# Britannica, Polynesia: the islands of the Pacific within the triangle of Hawaii, New Zealand and Easter Island, with Samoa and Tonga
In which part of the Pacific do Samoa and Tonga lie?;Micronesia;Polynesia;Melanesia;Indonesia;2
# generate currency oceania
# countries-list AU.currency AUD = currencies.min.json "Australian Dollar"; country-json "Australia" currency_name "Australian Dollar"; wrong: NZD of NZL, SBD of SLB, WST of WSM
Which money is used in Australia?;New Zealand Dollar;Solomon Islands Dollar;Australian Dollar;Samoan Tala;3
# countries-list NZ.currency NZD = currencies.min.json "New Zealand Dollar"; country-json "New Zealand" currency_name "New Zealand Dollar"; wrong: USD of FSM, AUD of AUS, PGK of PNG
Which money is used in New Zealand?;US Dollar;Australian Dollar;Papua New Guinean Kina;New Zealand Dollar;4
# countries-list PG.currency PGK = currencies.min.json "Papua New Guinean Kina"; country-json "Papua New Guinea" currency_name "Papua New Guinea Kina"; wrong: SBD of SLB, USD of FSM, WST of WSM
Which money is used in Papua New Guinea?;Papua New Guinean Kina;Solomon Islands Dollar;US Dollar;Samoan Tala;1
# countries-list FJ.currency FJD = currencies.min.json "Fijian Dollar"; country-json "Fiji Islands" currency_name "Fijian Dollar"; wrong: PGK of PNG, USD of FSM, SBD of SLB
Which money is used in Fiji?;Papua New Guinean Kina;Fijian Dollar;US Dollar;Solomon Islands Dollar;2
# countries-list SB.currency SBD = currencies.min.json "Solomon Islands Dollar"; country-json "Solomon Islands" currency_name "Solomon Islands Dollar"; wrong: PGK of PNG, VUV of VUT, AUD of AUS
Which money is used in the Solomon Islands?;Papua New Guinean Kina;Vanuatu Vatu;Solomon Islands Dollar;Australian Dollar;3
# countries-list VU.currency VUV = currencies.min.json "Vanuatu Vatu"; country-json "Vanuatu" currency_name "Vanuatu Vatu"; wrong: USD of FSM, WST of WSM, PGK of PNG
Which money is used in Vanuatu?;US Dollar;Samoan Tala;Papua New Guinean Kina;Vanuatu Vatu;4
# countries-list WS.currency WST = currencies.min.json "Samoan Tala"; country-json "Samoa" currency_name "Samoan Tala"; wrong: SBD of SLB, NZD of NZL, VUV of VUT
Which money is used in Samoa?;Samoan Tala;Solomon Islands Dollar;New Zealand Dollar;Vanuatu Vatu;1
# countries-list KI.currency AUD = currencies.min.json "Australian Dollar"; country-json "Kiribati" currency_name "Australian Dollar"; wrong: PGK of PNG, NZD of NZL, FJD of FJI
Which money is used in Kiribati?;Papua New Guinean Kina;Australian Dollar;New Zealand Dollar;Fijian Dollar;2
# countries-list FM.currency USD = currencies.min.json "US Dollar"; country-json "Micronesia, Federated States of" currency_name "US Dollar"; wrong: NZD of NZL, WST of WSM, VUV of VUT
Which money is used in Micronesia?;New Zealand Dollar;Samoan Tala;US Dollar;Vanuatu Vatu;3
# countries-list MH.currency USD = currencies.min.json "US Dollar"; country-json "Marshall Islands" currency_name "US Dollar"; wrong: SBD of SLB, PGK of PNG, WST of WSM
Which money is used in the Marshall Islands?;Solomon Islands Dollar;Papua New Guinean Kina;Samoan Tala;US Dollar;4
# countries-list PW.currency USD = currencies.min.json "US Dollar"; country-json "Palau" currency_name "US Dollar"; wrong: VUV of VUT, SBD of SLB, NZD of NZL
Which money is used in Palau?;US Dollar;Vanuatu Vatu;Solomon Islands Dollar;New Zealand Dollar;1
# countries-list NR.currency AUD = currencies.min.json "Australian Dollar"; country-json "Nauru" currency_name "Australian Dollar"; wrong: SBD of SLB, VUV of VUT, USD of FSM
Which money is used in Nauru?;Solomon Islands Dollar;Australian Dollar;Vanuatu Vatu;US Dollar;2
# countries-list TV.currency AUD = currencies.min.json "Australian Dollar"; country-json "Tuvalu" currency_name "Australian Dollar"; wrong: NZD of NZL, USD of FSM, FJD of FJI
Which money is used in Tuvalu?;New Zealand Dollar;US Dollar;Australian Dollar;Fijian Dollar;3
# end generate
