# Level 6, the Middle East: hidden words, map places and the free-text questions F and G. The
# lines between "# generate" and "# end generate" are written by roam-facts from the fact tables
# (content/facts/README.md); the others are written by hand, each after its source note.

section 36 MEHiddenWords
# generate hidden middle-east
# countries.tsv TUR name
Turkey,enlmkuryT
# countries.tsv TUR capital
Ankara,ayrsptAkn
# countries.tsv CYP name
Cyprus,yrspukhiC
# countries.tsv SYR name
Syria,Syrkhilma
# countries.tsv LBN capital
Beirut,utregaciB
# countries.tsv ISR name
Israel,uklaeIrst
# countries.tsv JOR name
Jordan,danolmhrJ
# countries.tsv JOR capital
Amman,abcdegmnA
# countries.tsv IRQ name
Iraq,omlkharqI
# countries.tsv IRN name
Iran,Inayprstu
# countries.tsv IRN capital
Tehran,rkhinlaeT
# countries.tsv SAU capital
Riyadh,Rysutihad
# countries.tsv KWT name
Kuwait,Kmlihawut
# countries.tsv BHR capital
Manama,Mcbagednm
# countries.tsv QAT name
Qatar,Qkmlonart
# countries.tsv QAT capital
Doha,anolmkhiD
# countries.tsv OMN name
Oman,mlnihkacO
# countries.tsv OMN capital
Muscat,Mutsrpyca
# countries.tsv YEM name
Yemen,Ymndegabc
# countries.tsv YEM capital
Sanaa,nlgdebcaS
# countries.tsv EGY name
Egypt,tpmkihgEy
# countries.tsv EGY capital
Cairo,Caiorsptu
# Britannica, Tigris River
Tigris,Tgnolmirs
# Britannica, Nile River (it flows through Egypt into the Mediterranean Sea)
Nile,Nbcagdeil
# Britannica, Sinai Peninsula (Egypt)
Sinai,niayturpS
# UNESCO World Heritage List, Petra (Jordan)
Petra,Ptursyeal
# Britannica, Kurd (a people of Turkey, Iraq, Iran and Syria)
Kurds,Kyutsrpid
# end generate

section 56 MEMapPlaces
# generate map-cities middle-east
# atlas places/middle-east-area.tsv TUR capital point (273, 47)
Ankara,273,47
# atlas places/middle-east-area.tsv CYP capital point (271, 87)
Nicosia,271,87
# atlas places/middle-east-area.tsv SYR capital point (290, 102)
Damascus,290,102
# atlas places/middle-east-area.tsv JOR capital point (287, 115)
Amman,287,115
# atlas places/middle-east-area.tsv IRQ capital point (346, 105)
Baghdad,346,105
# atlas places/middle-east-area.tsv IRN capital point (393, 84)
Tehran,393,84
# atlas places/middle-east-area.tsv SAU capital point (364, 177)
Riyadh,364,177
# atlas places/middle-east-area.tsv KWT capital point (372, 139)
Kuwait City,372,139
# atlas places/middle-east-area.tsv QAT capital point (399, 170)
Doha,399,170
# atlas places/middle-east-area.tsv ARE capital point (423, 177)
Abu Dhabi,423,177
# atlas places/middle-east-area.tsv OMN capital point (453, 180)
Muscat,453,180
# atlas places/middle-east-area.tsv YEM capital point (345, 254)
Sanaa,345,254
# atlas places/middle-east-area.tsv EGY capital point (252, 128)
Cairo,252,128
# places.tsv city Istanbul (41.01, 28.98: Britannica, Istanbul) projected as the atlas projects middle-east, on TUR at (248, 34) (moved 1 px onto its country)
Istanbul,248,34
# places.tsv city Izmir (38.42, 27.14: Britannica, İzmir) projected as the atlas projects middle-east, on TUR at (234, 54) (moved 1 px onto its country)
Izmir,234,54
# places.tsv city Luxor (25.69, 32.64: Britannica, Luxor) projected as the atlas projects middle-east, on EGY at (259, 165)
Luxor,259,165
# places.tsv city Jeddah (21.49, 39.19: Britannica, Jeddah) projected as the atlas projects middle-east, on SAU at (307, 202) (moved 1 px onto its country)
Jeddah,307,202
# places.tsv city Medina (24.47, 39.61: Britannica, Medina (Saudi Arabia)) projected as the atlas projects middle-east, on SAU at (310, 178)
Medina,310,178
# places.tsv city Mosul (36.34, 43.13: Britannica, Mosul) projected as the atlas projects middle-east, on IRQ at (338, 80)
Mosul,338,80
# places.tsv city Isfahan (32.65, 51.67: Britannica, Isfahan) projected as the atlas projects middle-east, on IRN at (397, 109)
Isfahan,397,109
# places.tsv city Aleppo (36.20, 37.16: Britannica, Aleppo) projected as the atlas projects middle-east, on SYR at (298, 80)
Aleppo,298,80
# places.tsv city Aden (12.79, 45.02: Britannica, Aden) projected as the atlas projects middle-east, on YEM at (351, 274) (moved 1 px onto its country)
Aden,351,274
# end generate

section 66 MECapitals
# generate capital middle-east
# countries.tsv TUR capital "Ankara" = countries-list TR.capital = country-json "Turkey"; wrong: capital of JOR, capital of IRQ, capital of IRN
What is the capital of Turkey?;Ankara;Amman;Baghdad;Tehran;1
# countries.tsv CYP capital "Nicosia" = countries-list CY.capital = country-json "Cyprus"; wrong: capital of YEM, capital of IRQ, capital of JOR
What is the capital of Cyprus?;Sanaa;Nicosia;Baghdad;Amman;2
# countries.tsv SYR capital "Damascus" = countries-list SY.capital = country-json "Syria"; wrong: capital of BHR, capital of KWT, capital of IRN
What is the capital of Syria?;Manama;Kuwait City;Damascus;Tehran;3
# countries.tsv LBN capital "Beirut" = countries-list LB.capital = country-json "Lebanon"; wrong: capital of SAU, capital of YEM, capital of ARE
What is the capital of Lebanon?;Riyadh;Sanaa;Abu Dhabi;Beirut;4
# countries.tsv JOR capital "Amman" = countries-list JO.capital = country-json "Jordan"; wrong: capital of KWT, capital of IRN, capital of YEM
What is the capital of Jordan?;Amman;Kuwait City;Tehran;Sanaa;1
# countries.tsv IRQ capital "Baghdad" = countries-list IQ.capital = country-json "Iraq"; wrong: capital of YEM, capital of BHR, capital of IRN
What is the capital of Iraq?;Sanaa;Baghdad;Manama;Tehran;2
# countries.tsv IRN capital "Tehran" = countries-list IR.capital = country-json "Iran"; wrong: capital of QAT, capital of KWT, capital of TUR
What is the capital of Iran?;Doha;Kuwait City;Tehran;Ankara;3
# countries.tsv SAU capital "Riyadh" = countries-list SA.capital = country-json "Saudi Arabia"; wrong: capital of LBN, capital of BHR, capital of KWT
What is the capital of Saudi Arabia?;Beirut;Manama;Kuwait City;Riyadh;4
# countries.tsv KWT capital "Kuwait City" = countries-list KW.capital; country-json "Kuwait" has "Kuwait" (local or older name; the two above agree); wrong: capital of JOR, capital of CYP, capital of ARE
What is the capital of Kuwait?;Kuwait City;Amman;Nicosia;Abu Dhabi;1
# countries.tsv BHR capital "Manama" = countries-list BH.capital; country-json "Bahrain" has "al-Manama" (local or older name; the two above agree); wrong: capital of IRN, capital of YEM, capital of CYP
What is the capital of Bahrain?;Tehran;Manama;Sanaa;Nicosia;2
# countries.tsv QAT capital "Doha" = countries-list QA.capital = country-json "Qatar"; wrong: capital of EGY, capital of OMN, capital of KWT
What is the capital of Qatar?;Cairo;Muscat;Doha;Kuwait City;3
# countries.tsv ARE capital "Abu Dhabi" = countries-list AE.capital = country-json "United Arab Emirates"; wrong: capital of OMN, capital of IRQ, capital of SYR
What is the capital of the United Arab Emirates?;Muscat;Baghdad;Damascus;Abu Dhabi;4
# countries.tsv OMN capital "Muscat" = countries-list OM.capital; country-json "Oman" has "Masqat" (local or older name; the two above agree); wrong: capital of SAU, capital of BHR, capital of KWT
What is the capital of Oman?;Muscat;Riyadh;Manama;Kuwait City;1
# countries.tsv YEM capital "Sanaa" = countries-list YE.capital (Sanaa is the capital by the constitution and in reference works; the recognised government has sat in Aden since 2015, which no capital question offers) = country-json "Yemen"; wrong: capital of TUR, capital of IRN, capital of JOR
What is the capital of Yemen?;Ankara;Sanaa;Tehran;Amman;2
# countries.tsv EGY capital "Cairo" = countries-list EG.capital (Cairo is the capital in law and in reference works; ministries have begun to move to the New Administrative Capital, which no capital question offers) = country-json "Egypt"; wrong: capital of OMN, capital of SYR, capital of SAU
What is the capital of Egypt?;Muscat;Damascus;Cairo;Riyadh;3
# end generate
# generate capital-of middle-east
# countries.tsv TUR capital "Ankara" = countries-list TR.capital = country-json "Turkey"; wrong: capital of SYR, capital of EGY, capital of YEM
Ankara is the capital of ...;Syria;Egypt;Yemen;Turkey;4
# countries.tsv CYP capital "Nicosia" = countries-list CY.capital = country-json "Cyprus"; wrong: capital of YEM, capital of QAT, capital of OMN
Nicosia is the capital of ...;Cyprus;Yemen;Qatar;Oman;1
# countries.tsv SYR capital "Damascus" = countries-list SY.capital = country-json "Syria"; wrong: capital of CYP, capital of IRN, capital of IRQ
Damascus is the capital of ...;Cyprus;Syria;Iran;Iraq;2
# countries.tsv LBN capital "Beirut" = countries-list LB.capital = country-json "Lebanon"; wrong: capital of EGY, capital of KWT, capital of OMN
Beirut is the capital of ...;Egypt;Kuwait;Lebanon;Oman;3
# countries.tsv JOR capital "Amman" = countries-list JO.capital = country-json "Jordan"; wrong: capital of OMN, capital of TUR, capital of QAT
Amman is the capital of ...;Oman;Turkey;Qatar;Jordan;4
# countries.tsv IRQ capital "Baghdad" = countries-list IQ.capital = country-json "Iraq"; wrong: capital of ARE, capital of YEM, capital of QAT
Baghdad is the capital of ...;Iraq;United Arab Emirates;Yemen;Qatar;1
# countries.tsv IRN capital "Tehran" = countries-list IR.capital = country-json "Iran"; wrong: capital of KWT, capital of SAU, capital of BHR
Tehran is the capital of ...;Kuwait;Iran;Saudi Arabia;Bahrain;2
# countries.tsv SAU capital "Riyadh" = countries-list SA.capital = country-json "Saudi Arabia"; wrong: capital of JOR, capital of KWT, capital of LBN
Riyadh is the capital of ...;Jordan;Kuwait;Saudi Arabia;Lebanon;3
# countries.tsv BHR capital "Manama" = countries-list BH.capital; country-json "Bahrain" has "al-Manama" (local or older name; the two above agree); wrong: capital of IRN, capital of YEM, capital of LBN
Manama is the capital of ...;Iran;Yemen;Lebanon;Bahrain;4
# countries.tsv QAT capital "Doha" = countries-list QA.capital = country-json "Qatar"; wrong: capital of SYR, capital of YEM, capital of ARE
Doha is the capital of ...;Qatar;Syria;Yemen;United Arab Emirates;1
# countries.tsv ARE capital "Abu Dhabi" = countries-list AE.capital = country-json "United Arab Emirates"; wrong: capital of EGY, capital of JOR, capital of YEM
Abu Dhabi is the capital of ...;Egypt;United Arab Emirates;Jordan;Yemen;2
# countries.tsv OMN capital "Muscat" = countries-list OM.capital; country-json "Oman" has "Masqat" (local or older name; the two above agree); wrong: capital of QAT, capital of EGY, capital of LBN
Muscat is the capital of ...;Qatar;Egypt;Oman;Lebanon;3
# countries.tsv YEM capital "Sanaa" = countries-list YE.capital (Sanaa is the capital by the constitution and in reference works; the recognised government has sat in Aden since 2015, which no capital question offers) = country-json "Yemen"; wrong: capital of OMN, capital of ARE, capital of EGY
Sanaa is the capital of ...;Oman;United Arab Emirates;Egypt;Yemen;4
# countries.tsv EGY capital "Cairo" = countries-list EG.capital (Cairo is the capital in law and in reference works; ministries have begun to move to the New Administrative Capital, which no capital question offers) = country-json "Egypt"; wrong: capital of ARE, capital of TUR, capital of QAT
Cairo is the capital of ...;Egypt;United Arab Emirates;Turkey;Qatar;1
# end generate
# generate city-in middle-east
# places.tsv Istanbul in TUR (Britannica, Istanbul; on TUR on the atlas map); wrong: a country of middle-east, a country of middle-east, a country of middle-east
In which country is the city of Istanbul?;Cyprus;Turkey;Iran;Israel;2
# places.tsv Izmir in TUR (Britannica, İzmir; on TUR on the atlas map); wrong: a country of middle-east, a country of middle-east, a country of middle-east
In which country is the city of Izmir?;Kuwait;Qatar;Turkey;Bahrain;3
# places.tsv Alexandria in EGY (Britannica, Alexandria (Egypt); on EGY on the atlas map); wrong: a country of middle-east, a country of middle-east, a country of middle-east
In which country is the city of Alexandria?;United Arab Emirates;Israel;Saudi Arabia;Egypt;4
# places.tsv Luxor in EGY (Britannica, Luxor; on EGY on the atlas map); wrong: a country of middle-east, a country of middle-east, a country of middle-east
In which country is the city of Luxor?;Egypt;Jordan;Qatar;Lebanon;1
# places.tsv Dubai in ARE (Britannica, Dubai (city); on ARE on the atlas map); wrong: a country of middle-east, a country of middle-east, a country of middle-east
In which country is the city of Dubai?;Egypt;United Arab Emirates;Lebanon;Yemen;2
# places.tsv Jeddah in SAU (Britannica, Jeddah; on SAU on the atlas map); wrong: a country of middle-east, a country of middle-east, a country of middle-east
In which country is the city of Jeddah?;United Arab Emirates;Iraq;Saudi Arabia;Qatar;3
# places.tsv Medina in SAU (Britannica, Medina (Saudi Arabia); on SAU on the atlas map); wrong: a country of middle-east, a country of middle-east, a country of middle-east
In which country is the city of Medina?;Kuwait;Iraq;Israel;Saudi Arabia;4
# places.tsv Basra in IRQ (Britannica, Basra; on IRQ on the atlas map); wrong: a country of middle-east, a country of middle-east, a country of middle-east
In which country is the city of Basra?;Iraq;Saudi Arabia;Kuwait;Israel;1
# places.tsv Mosul in IRQ (Britannica, Mosul; on IRQ on the atlas map); wrong: a country of middle-east, a country of middle-east, a country of middle-east
In which country is the city of Mosul?;Yemen;Iraq;Egypt;Cyprus;2
# places.tsv Isfahan in IRN (Britannica, Isfahan; on IRN on the atlas map); wrong: a country of middle-east, a country of middle-east, a country of middle-east
In which country is the city of Isfahan?;Bahrain;Egypt;Iran;Lebanon;3
# places.tsv Aleppo in SYR (Britannica, Aleppo; on SYR on the atlas map); wrong: a country of middle-east, a country of middle-east, a country of middle-east
In which country is the city of Aleppo?;Bahrain;Cyprus;Israel;Syria;4
# places.tsv Aden in YEM (Britannica, Aden; on YEM on the atlas map); wrong: a country of middle-east, a country of middle-east, a country of middle-east
In which country is the city of Aden?;Yemen;Bahrain;Cyprus;Qatar;1
# end generate

section 76 MENature
# UNESCO World Heritage List, Memphis and its Necropolis, the Pyramid Fields from Giza to Dahshur (Egypt)
In which country are the pyramids of Giza?;Egypt;Iraq;Turkey;Oman;1
# Britannica, Tigris-Euphrates river system: the two rivers of Mesopotamia, in today's Iraq
Which two rivers flow through Iraq?;Nile and Jordan;Tigris and Euphrates;Indus and Ganges;Danube and Rhine;2
# Britannica, Dead Sea: a salt lake between Israel, the West Bank and Jordan, the lowest place on land; Lake Van and Lake Urmia are salt lakes high above the sea, the Caspian Sea lies about 28 metres below it
Which salt lake is the lowest place on land?;Caspian Sea;Lake Van;Dead Sea;Lake Urmia;3
# UNESCO World Heritage List, Petra (Jordan): a city cut into rock
In which country is the rock city of Petra?;Egypt;Oman;Yemen;Jordan;4
# Britannica, Suez Canal: a canal in Egypt joining the Mediterranean Sea and the Red Sea
Which canal joins the Mediterranean Sea and the Red Sea?;Suez Canal;Panama Canal;Kiel Canal;Corinth Canal;1
# Britannica, Arabian Peninsula: the peninsula of Saudi Arabia, Yemen, Oman, the United Arab Emirates, Qatar and Kuwait
On which peninsula does Saudi Arabia lie?;Sinai Peninsula;Arabian Peninsula;Iberian Peninsula;Malay Peninsula;2
# Britannica, Istanbul: the city lies on both sides of the Bosporus, in Europe and in Asia
Which city of Turkey lies in both Europe and Asia?;Ankara;Izmir;Istanbul;Antalya;3
# Britannica, Burj Khalifa: a skyscraper in Dubai, United Arab Emirates
In which city is the skyscraper Burj Khalifa?;Riyadh;Doha;Muscat;Dubai;4
# generate currency middle-east
# countries-list TR.currency TRY = currencies.min.json "Turkish Lira"; country-json "Turkey" currency_name "Turkish Lira"; wrong: ILS of ISR, KWD of KWT, EUR of CYP
Which money is used in Turkey?;Turkish Lira;Israeli New Shekel;Kuwaiti Dinar;Euro;1
# countries-list CY.currency EUR = currencies.min.json "Euro"; country-json "Cyprus" currency_name "Euro"; wrong: JOD of JOR, SAR of SAU, AED of ARE
Which money is used in Cyprus?;Jordanian Dinar;Euro;Saudi Riyal;Emirati Dirham;2
# countries-list SY.currency SYP = currencies.min.json "Syrian Pound"; country-json "Syria" currency_name "Syrian Pound"; wrong: IQD of IRQ, EGP of EGY, LBP of LBN
Which money is used in Syria?;Iraqi Dinar;Egyptian Pound;Syrian Pound;Lebanese Pound;3
# countries-list LB.currency LBP = currencies.min.json "Lebanese Pound"; country-json "Lebanon" currency_name "Lebanese Pound"; wrong: OMR of OMN, IQD of IRQ, EGP of EGY
Which money is used in Lebanon?;Omani Rial;Iraqi Dinar;Egyptian Pound;Lebanese Pound;4
# countries-list IL.currency ILS = currencies.min.json "Israeli New Shekel"; country-json "Israel" currency_name "Israeli New Shekel"; wrong: EGP of EGY, BHD of BHR, JOD of JOR
Which money is used in Israel?;Israeli New Shekel;Egyptian Pound;Bahraini Dinar;Jordanian Dinar;1
# countries-list JO.currency JOD = currencies.min.json "Jordanian Dinar"; country-json "Jordan" currency_name "Jordanian Dinar"; wrong: IRR of IRN, ILS of ISR, OMR of OMN
Which money is used in Jordan?;Iranian Rial;Jordanian Dinar;Israeli New Shekel;Omani Rial;2
# countries-list IQ.currency IQD = currencies.min.json "Iraqi Dinar"; country-json "Iraq" currency_name "Iraqi Dinar"; wrong: IRR of IRN, OMR of OMN, LBP of LBN
Which money is used in Iraq?;Iranian Rial;Omani Rial;Iraqi Dinar;Lebanese Pound;3
# countries-list IR.currency IRR = currencies.min.json "Iranian Rial"; country-json "Iran" currency_name "Iranian Rial"; wrong: EGP of EGY, BHD of BHR, LBP of LBN
Which money is used in Iran?;Egyptian Pound;Bahraini Dinar;Lebanese Pound;Iranian Rial;4
# countries-list SA.currency SAR = currencies.min.json "Saudi Riyal"; country-json "Saudi Arabia" currency_name "Saudi Riyal"; wrong: QAR of QAT, IQD of IRQ, ILS of ISR
Which money is used in Saudi Arabia?;Saudi Riyal;Qatari Riyal;Iraqi Dinar;Israeli New Shekel;1
# countries-list KW.currency KWD = currencies.min.json "Kuwaiti Dinar"; country-json "Kuwait" currency_name "Kuwaiti Dinar"; wrong: EUR of CYP, IQD of IRQ, BHD of BHR
Which money is used in Kuwait?;Euro;Kuwaiti Dinar;Iraqi Dinar;Bahraini Dinar;2
# countries-list BH.currency BHD = currencies.min.json "Bahraini Dinar"; country-json "Bahrain" currency_name "Bahraini Dinar"; wrong: AED of ARE, SAR of SAU, YER of YEM
Which money is used in Bahrain?;Emirati Dirham;Saudi Riyal;Bahraini Dinar;Yemeni Rial;3
# countries-list QA.currency QAR = currencies.min.json "Qatari Riyal"; country-json "Qatar" currency_name "Qatari Rial"; Qatari Riyal kept: the riyal; country-json 2.3.0 writes "Rial", another spelling of the same name; wrong: EGP of EGY, KWD of KWT, BHD of BHR
Which money is used in Qatar?;Egyptian Pound;Kuwaiti Dinar;Bahraini Dinar;Qatari Riyal;4
# countries-list AE.currency AED = currencies.min.json "Emirati Dirham"; country-json "United Arab Emirates" currency_name "Arab Emirates Dirham"; wrong: IQD of IRQ, SYP of SYR, SAR of SAU
Which money is used in the United Arab Emirates?;Emirati Dirham;Iraqi Dinar;Syrian Pound;Saudi Riyal;1
# countries-list OM.currency OMR = currencies.min.json "Omani Rial"; country-json "Oman" currency_name "Omani Rial"; wrong: BHD of BHR, QAR of QAT, IRR of IRN
Which money is used in Oman?;Bahraini Dinar;Omani Rial;Qatari Riyal;Iranian Rial;2
# countries-list YE.currency YER = currencies.min.json "Yemeni Rial"; country-json "Yemen" currency_name "Yemeni Rial"; wrong: AED of ARE, IQD of IRQ, TRY of TUR
Which money is used in Yemen?;Emirati Dirham;Iraqi Dinar;Yemeni Rial;Turkish Lira;3
# countries-list EG.currency EGP = currencies.min.json "Egyptian Pound"; country-json "Egypt" currency_name "Egyptian Pound"; wrong: KWD of KWT, OMR of OMN, ILS of ISR
Which money is used in Egypt?;Kuwaiti Dinar;Omani Rial;Israeli New Shekel;Egyptian Pound;4
# end generate
