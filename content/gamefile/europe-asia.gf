# Free-text questions I of levels 4 and 5 (Europe and Asia): peoples, customs and languages. The
# lines between "# generate" and "# end generate" are written by roam-facts from the fact tables;
# the others are written by hand, each after its source note.

section 92 EuropeAsiaPeoples
# Britannica, Oktoberfest: a festival held every year in Munich, Germany, since 1810
In which country is the Oktoberfest of the city of Munich held?;Germany;Spain;Greece;Norway;1
# Britannica, flamenco: a song, dance and guitar music of Andalusia, southern Spain
From which country does the flamenco dance come?;Sweden;Spain;Poland;Ireland;2
# Britannica, Vikings: seafaring people from Scandinavia (Norway, Sweden and Denmark) of the 8th to 11th centuries
From which part of Europe did the Vikings come?;The Balkans;The Alps;Scandinavia;Sicily;3
# Britannica, pizza: a flat baked bread with toppings, from Naples, Italy
From which country does pizza come?;France;Greece;Germany;Italy;4
# Britannica, Olympic Games: the ancient games were held at Olympia in Greece
In which country were the first Olympic Games held, long ago?;Greece;Italy;Egypt;China;1
# Britannica, sushi: a Japanese dish of rice seasoned with vinegar, often with raw fish
From which country does sushi come?;India;Japan;Russia;Mongolia;2
# Britannica, Diwali: the Hindu festival of lights, held in India in October or November
Which festival of lights is held in India in October or November?;Oktoberfest;Carnival;Diwali;Thanksgiving;3
# Britannica, chopsticks: a pair of sticks used to eat in China, Japan, Korea and Vietnam
What do many people in China and Japan use to eat rice?;Forks and knives;Spoons only;Skewers;Chopsticks;4
# Britannica, yurt: the round tent of felt of the herders of Mongolia and Central Asia (Mongolian herders call it a ger, so the question does not ask what they call it)
Which round felt tent do the herders of Mongolia and Central Asia live in?;Yurt;Igloo;Tepee;Chalet;1
# Britannica, panda: the giant panda lives in the wild only in the mountains of central China
In which country does the giant panda live in the wild?;India;China;Japan;Indonesia;2
# generate language europe
# countries-list AL.languages [Albanian]; none of the wrong answers is among them, close to one of them, or among country-json "Albania" languages [Albaniana, Greek, Macedonian]; wrong: Luxembourgish of LUX, Bosnian of BIH, French of BEL
Which of these is an official language of Albania?;Luxembourgish;Bosnian;Albanian;French;3
# countries-list AD.languages [Catalan]; none of the wrong answers is among them, close to one of them, or among country-json "Andorra" languages [Catalan, French, Portuguese, Spanish]; wrong: Icelandic of ISL, Lithuanian of LTU, Serbian of BIH
Which of these is an official language of Andorra?;Icelandic;Lithuanian;Serbian;Catalan;4
# countries-list AT.languages [German]; none of the wrong answers is among them, close to one of them, or among country-json "Austria" languages [Czech, German, Hungarian, Polish, Romanian, Serbo-Croatian, Slovene, Turkish]; wrong: Latin of VAT, Norwegian Nynorsk of NOR, Belarusian of BLR
Which of these is an official language of Austria?;German;Latin;Norwegian Nynorsk;Belarusian;1
# countries-list BY.languages [Belarusian, Russian]; none of the wrong answers is among them, close to one of them, or among country-json "Belarus" languages [Belorussian, Polish, Russian, Ukrainian]; wrong: Norwegian Nynorsk of NOR, German of AUT, Albanian of ALB
Which of these is an official language of Belarus?;Norwegian Nynorsk;Belarusian;German;Albanian;2
# countries-list BE.languages [Dutch, French, German]; none of the wrong answers is among them, close to one of them, or among country-json "Belgium" languages [Arabic, Dutch, French, German, Italian, Turkish]; wrong: Latvian of LVA, Russian of BLR, Finnish of FIN
Which of these is an official language of Belgium?;Latvian;Russian;Dutch;Finnish;3
# countries-list BA.languages [Bosnian, Croatian, Serbian]; none of the wrong answers is among them, close to one of them, or among country-json "Bosnia and Herzegovina" languages [Bosnian]; wrong: Irish of IRL, Russian of BLR, Dutch of BEL
Which of these is an official language of Bosnia and Herzegovina?;Irish;Russian;Dutch;Bosnian;4
# countries-list BG.languages [Bulgarian]; none of the wrong answers is among them, close to one of them, or among country-json "Bulgaria" languages [Bulgariana, Macedonian, Romani, Turkish]; wrong: Spanish of ESP, Irish of IRL, Bosnian of BIH
Which of these is an official language of Bulgaria?;Bulgarian;Spanish;Irish;Bosnian;1
# countries-list CZ.languages [Czech]; none of the wrong answers is among them, close to one of them, or among country-json "Czech Republic" languages [Czech, German, Hungarian, Moravian, Polish, Romani, Silesiana, Slovak]; wrong: Belarusian of BLR, Ukrainian of UKR, Lithuanian of LTU
Which of these is an official language of the Czech Republic?;Belarusian;Czech;Ukrainian;Lithuanian;2
# countries-list DK.languages [Danish]; none of the wrong answers is among them, close to one of them, or among country-json "Denmark" languages [Arabic, Danish, English, German, Norwegian, Swedish, Turkish]; wrong: Polish of POL, Norwegian Nynorsk of NOR, Greek of GRC
Which of these is an official language of Denmark?;Polish;Norwegian Nynorsk;Danish;Greek;3
# countries-list EE.languages [Estonian]; none of the wrong answers is among them, close to one of them, or among country-json "Estonia" languages [Belorussian, Estonian, Finnish, Russian, Ukrainian]; wrong: Danish of DNK, Icelandic of ISL, Catalan of AND
Which of these is an official language of Estonia?;Danish;Icelandic;Catalan;Estonian;4
# countries-list FI.languages [Finnish, Swedish]; none of the wrong answers is among them, close to one of them, or among country-json "Finland" languages [Estonian, Finnish, Russian, Saame, Swedish]; wrong: Spanish of ESP, Portuguese of PRT, Croatian of BIH
Which of these is an official language of Finland?;Finnish;Spanish;Portuguese;Croatian;1
# countries-list FR.languages [French]; none of the wrong answers is among them, close to one of them, or among country-json "France" languages [Arabic, French, Italian, Portuguese, Spanish, Turkish]; wrong: Serbian of BIH, Irish of IRL, Icelandic of ISL
Which of these is an official language of France?;Serbian;French;Irish;Icelandic;2
# countries-list DE.languages [German]; none of the wrong answers is among them, close to one of them, or among country-json "Germany" languages [German, Greek, Italian, Polish, Southern Slavic Languages, Turkish]; wrong: English of IRL, Catalan of AND, Norwegian Nynorsk of NOR
Which of these is an official language of Germany?;English;Catalan;German;Norwegian Nynorsk;3
# countries-list GR.languages [Greek]; none of the wrong answers is among them, close to one of them, or among country-json "Greece" languages [Greek, Turkish]; wrong: Norwegian Nynorsk of NOR, Swedish of FIN, Occitan of ESP
Which of these is an official language of Greece?;Norwegian Nynorsk;Swedish;Occitan;Greek;4
# countries-list HU.languages [Hungarian]; none of the wrong answers is among them, close to one of them, or among country-json "Hungary" languages [German, Hungarian, Romani, Romanian, Serbo-Croatian, Slovak]; wrong: Russian of BLR, Catalan of AND, Polish of POL
Which of these is an official language of Hungary?;Hungarian;Russian;Catalan;Polish;1
# countries-list IS.languages [Icelandic]; none of the wrong answers is among them, close to one of them, or among country-json "Iceland" languages [English, Icelandic]; wrong: Estonian of EST, Norwegian of NOR, Latin of VAT
Which of these is an official language of Iceland?;Estonian;Icelandic;Norwegian;Latin;2
# countries-list IE.languages [Irish, English]; none of the wrong answers is among them, close to one of them, or among country-json "Ireland" languages [English, Irish]; wrong: Estonian of EST, Basque of ESP, Hungarian of HUN
Which of these is an official language of Ireland?;Estonian;Basque;Irish;Hungarian;3
# countries-list IT.languages [Italian]; none of the wrong answers is among them, close to one of them, or among country-json "Italy" languages [Albaniana, French, Friuli, German, Italian, Romani, Sardinian, Slovene]; wrong: Croatian of BIH, Hungarian of HUN, Danish of DNK
Which of these is an official language of Italy?;Croatian;Hungarian;Danish;Italian;4
# countries-list LV.languages [Latvian]; none of the wrong answers is among them, close to one of them, or among country-json "Latvia" languages [Belorussian, Latvian, Lithuanian, Polish, Russian, Ukrainian]; wrong: Catalan of AND, Norwegian Bokmål of NOR, Albanian of ALB
Which of these is an official language of Latvia?;Latvian;Catalan;Norwegian Bokmål;Albanian;1
# countries-list LI.languages [German]; none of the wrong answers is among them, close to one of them, or among country-json "Liechtenstein" languages [German, Italian, Turkish]; wrong: Norwegian Bokmål of NOR, Basque of ESP, Romanian of MDA
Which of these is an official language of Liechtenstein?;Norwegian Bokmål;German;Basque;Romanian;2
# countries-list LT.languages [Lithuanian]; none of the wrong answers is among them, close to one of them, or among country-json "Lithuania" languages [Belorussian, Lithuanian, Polish, Russian, Ukrainian]; wrong: Norwegian Nynorsk of NOR, Bulgarian of BGR, Maltese of MLT
Which of these is an official language of Lithuania?;Norwegian Nynorsk;Bulgarian;Lithuanian;Maltese;3
# countries-list LU.languages [French, German, Luxembourgish]; none of the wrong answers is among them, close to one of them, or among country-json "Luxembourg" languages [French, German, Italian, Luxembourgish, Portuguese]; wrong: Croatian of BIH, Catalan of AND, Polish of POL
Which of these is an official language of Luxembourg?;Croatian;Catalan;Polish;French;4
# countries-list MT.languages [Maltese, English]; none of the wrong answers is among them, close to one of them, or among country-json "Malta" languages [English, Maltese]; wrong: Estonian of EST, German of AUT, Slovak of SVK
Which of these is an official language of Malta?;Maltese;Estonian;German;Slovak;1
# countries-list MD.languages [Romanian]; none of the wrong answers is among them, close to one of them, or among country-json "Moldova" languages [Bulgariana, Gagauzi, Romanian, Russian, Ukrainian]; wrong: Luxembourgish of LUX, Dutch of BEL, Polish of POL
Which of these is an official language of Moldova?;Luxembourgish;Romanian;Dutch;Polish;2
# countries-list MC.languages [French]; none of the wrong answers is among them, close to one of them, or among country-json "Monaco" languages [English, French, Italian, Monegasque]; wrong: Polish of POL, Slovak of SVK, Luxembourgish of LUX
Which of these is an official language of Monaco?;Polish;Slovak;French;Luxembourgish;3
# countries-list NL.languages [Dutch]; none of the wrong answers is among them, close to one of them, or among country-json "Netherlands" languages [Arabic, Dutch, Fries, Turkish]; wrong: Macedonian of MKD, Polish of POL, Slovak of SVK
Which of these is an official language of the Netherlands?;Macedonian;Polish;Slovak;Dutch;4
# countries-list MK.languages [Macedonian]; none of the wrong answers is among them, close to one of them, or among country-json "North Macedonia" languages []; wrong: Finnish of FIN, Ukrainian of UKR, Russian of BLR
Which of these is an official language of North Macedonia?;Macedonian;Finnish;Ukrainian;Russian;1
# countries-list NO.languages [Norwegian, Norwegian Bokmål, Norwegian Nynorsk]; none of the wrong answers is among them, close to one of them, or among country-json "Norway" languages [Danish, English, Norwegian, Saame, Swedish]; wrong: Dutch of BEL, Catalan of AND, Slovenian of SVN
Which of these is an official language of Norway?;Dutch;Norwegian;Catalan;Slovenian;2
# countries-list PL.languages [Polish]; none of the wrong answers is among them, close to one of them, or among country-json "Poland" languages [Belorussian, German, Polish, Ukrainian]; wrong: Hungarian of HUN, Spanish of ESP, Portuguese of PRT
Which of these is an official language of Poland?;Hungarian;Spanish;Polish;Portuguese;3
# countries-list PT.languages [Portuguese]; none of the wrong answers is among them, close to one of them, or among country-json "Portugal" languages [Portuguese]; wrong: Danish of DNK, Swedish of FIN, Finnish of FIN
Which of these is an official language of Portugal?;Danish;Swedish;Finnish;Portuguese;4
# countries-list RO.languages [Romanian]; none of the wrong answers is among them, close to one of them, or among country-json "Romania" languages [German, Hungarian, Romani, Romanian, Serbo-Croatian, Ukrainian]; wrong: Irish of IRL, Slovenian of SVN, Spanish of ESP
Which of these is an official language of Romania?;Romanian;Irish;Slovenian;Spanish;1
# countries-list SM.languages [Italian]; none of the wrong answers is among them, close to one of them, or among country-json "San Marino" languages [Italian]; wrong: Polish of POL, Romanian of MDA, Norwegian of NOR
Which of these is an official language of San Marino?;Polish;Italian;Romanian;Norwegian;2
# countries-list RS.languages [Serbian]; none of the wrong answers is among them, close to one of them, or among country-json "Serbia" languages [Serbian, Hungarian, Slovak, Romanian, Croatian, Rusyn, Albanian, Bulgarian, English]; wrong: Luxembourgish of LUX, Norwegian Bokmål of NOR, Swedish of FIN
Which of these is an official language of Serbia?;Luxembourgish;Norwegian Bokmål;Serbian;Swedish;3
# countries-list SK.languages [Slovak]; none of the wrong answers is among them, close to one of them, or among country-json "Slovakia" languages [Czech and Moravian, Hungarian, Romani, Slovak, Ukrainian and Russian]; wrong: Macedonian of MKD, Maltese of MLT, Icelandic of ISL
Which of these is an official language of Slovakia?;Macedonian;Maltese;Icelandic;Slovak;4
# countries-list SI.languages [Slovenian]; none of the wrong answers is among them, close to one of them, or among country-json "Slovenia" languages [Hungarian, Serbo-Croatian, Slovene]; wrong: Finnish of FIN, Russian of BLR, Galician of ESP
Which of these is an official language of Slovenia?;Slovenian;Finnish;Russian;Galician;1
# countries-list ES.languages [Spanish, Basque, Catalan, Galician, Occitan]; none of the wrong answers is among them, close to one of them, or among country-json "Spain" languages [Basque, Catalan, Galecian, Spanish]; wrong: Macedonian of MKD, Swedish of FIN, Slovenian of SVN
Which of these is an official language of Spain?;Macedonian;Spanish;Swedish;Slovenian;2
# countries-list SE.languages [Swedish]; none of the wrong answers is among them, close to one of them, or among country-json "Sweden" languages [Arabic, Finnish, Norwegian, Southern Slavic Languages, Spanish, Swedish]; wrong: Basque of ESP, Latin of VAT, Catalan of AND
Which of these is an official language of Sweden?;Basque;Latin;Swedish;Catalan;3
# countries-list CH.languages [German, French, Italian]; none of the wrong answers is among them, close to one of them, or among country-json "Switzerland" languages [French, German, Italian, Romansh]; wrong: Slovak of SVK, Maltese of MLT, Luxembourgish of LUX
Which of these is an official language of Switzerland?;Slovak;Maltese;Luxembourgish;German;4
# countries-list UA.languages [Ukrainian]; none of the wrong answers is among them, close to one of them, or among country-json "Ukraine" languages [Belorussian, Bulgariana, Hungarian, Polish, Romanian, Russian, Ukrainian]; wrong: Dutch of BEL, Estonian of EST, Bosnian of BIH
Which of these is an official language of Ukraine?;Ukrainian;Dutch;Estonian;Bosnian;1
# countries-list VA.languages [Italian, Latin]; none of the wrong answers is among them, close to one of them, or among country-json "Holy See (Vatican City State)" languages [Italian]; wrong: Macedonian of MKD, Norwegian of NOR, Danish of DNK
Which of these is an official language of Vatican City?;Macedonian;Italian;Norwegian;Danish;2
# end generate
# generate language asia
# countries-list AF.languages [Pashto, Persian, Uzbek, Turkmen]; none of the wrong answers is among them, close to one of them, or among country-json "Afghanistan" languages [Balochi, Dari, Pashto, Turkmenian, Uzbek]; wrong: Urdu of PAK, Dzongkha of BTN, Bengali of BGD
Which of these is an official language of Afghanistan?;Urdu;Dzongkha;Pashto;Bengali;3
# countries-list AM.languages [Armenian, Russian]; none of the wrong answers is among them, close to one of them, or among country-json "Armenia" languages [Armenian, Azerbaijani]; wrong: Indonesian of IDN, Mongolian of MNG, Hindi of IND
Which of these is an official language of Armenia?;Indonesian;Mongolian;Hindi;Armenian;4
# countries-list AZ.languages [Azerbaijani]; none of the wrong answers is among them, close to one of them, or among country-json "Azerbaijan" languages [Armenian, Azerbaijani, Lezgian, Russian]; wrong: Kazakh of KAZ, Turkmen of AFG, Malay of BRN
Which of these is an official language of Azerbaijan?;Azerbaijani;Kazakh;Turkmen;Malay;1
# countries-list BD.languages [Bengali]; none of the wrong answers is among them, close to one of them, or among country-json "Bangladesh" languages [Bengali, Chakma, Garo, Khasi, Marma, Santhali, Tripuri]; wrong: Uzbek of AFG, Pashto of AFG, Urdu of PAK
Which of these is an official language of Bangladesh?;Uzbek;Bengali;Pashto;Urdu;2
# countries-list BT.languages [Dzongkha]; none of the wrong answers is among them, close to one of them, or among country-json "Bhutan" languages [Asami, Dzongkha, Nepali]; wrong: Portuguese of TLS, Urdu of PAK, Tajik of TJK
Which of these is an official language of Bhutan?;Portuguese;Urdu;Dzongkha;Tajik;3
# countries-list BN.languages [Malay]; none of the wrong answers is among them, close to one of them, or among country-json "Brunei" languages [Chinese, English, Malay, Malay-English]; wrong: Thai of THA, Mongolian of MNG, Tagalog / Filipino of PHL
Which of these is an official language of Brunei?;Thai;Mongolian;Tagalog / Filipino;Malay;4
# countries-list KH.languages [Khmer]; none of the wrong answers is among them, close to one of them, or among country-json "Cambodia" languages [Khmer]; wrong: Hindi of IND, Bengali of BGD, Dzongkha of BTN
Which of these is an official language of Cambodia?;Khmer;Hindi;Bengali;Dzongkha;1
# countries-list CN.languages [Chinese]; none of the wrong answers is among them, close to one of them, or among country-json "China" languages [Chinese, Dong, Hui, Mant¬öu, Miao, Mongolian, Puyi, Tibetan, Tujia, Uighur, Yi, Zhuang]; wrong: Thai of THA, Georgian of GEO, Bengali of BGD
Which of these is an official language of China?;Thai;Chinese;Georgian;Bengali;2
# countries-list GE.languages [Georgian]; none of the wrong answers is among them, close to one of them, or among country-json "Georgia" languages [Abhyasi, Armenian, Azerbaijani, Georgiana, Osseetti, Russian]; wrong: Tagalog / Filipino of PHL, Vietnamese of VNM, Lao of LAO
Which of these is an official language of Georgia?;Tagalog / Filipino;Vietnamese;Georgian;Lao;3
# countries-list IN.languages [Hindi, English]; none of the wrong answers is among them, close to one of them, or among country-json "India" languages [Asami, Bengali, Gujarati, Hindi, Kannada, Malayalam, Marathi, Odia, Punjabi, Tamil, Telugu, Urdu, Sanskrit, English, Konkani, Nepali, Bodo, Kashmiri, Maithili, Santali, Sindhi]; wrong: Sinhalese of LKA, Divehi of MDV, Korean of PRK
Which of these is an official language of India?;Sinhalese;Divehi;Korean;Hindi;4
# countries-list ID.languages [Indonesian]; none of the wrong answers is among them, close to one of them, or among country-json "Indonesia" languages [Bahasa, Bali, Banja, Batakki, Bugi, Javanese, Madura, Malay, Minangkabau, Sunda]; wrong: Thai of THA, Divehi of MDV, Bengali of BGD
Which of these is an official language of Indonesia?;Indonesian;Thai;Divehi;Bengali;1
# countries-list KZ.languages [Kazakh, Russian]; none of the wrong answers is among them, close to one of them, or among country-json "Kazakhstan" languages [German, Kazakh, Russian, Tatar, Ukrainian, Uzbek]; wrong: Tajik of TJK, Hindi of IND, Bengali of BGD
Which of these is an official language of Kazakhstan?;Tajik;Kazakh;Hindi;Bengali;2
# countries-list KP.languages [Korean]; none of the wrong answers is among them, close to one of them, or among country-json "North Korea" languages [Chinese, Korean]; wrong: Khmer of KHM, Tagalog / Filipino of PHL, English of IND
Which of these is an official language of North Korea?;Khmer;Tagalog / Filipino;Korean;English;3
# countries-list KR.languages [Korean]; none of the wrong answers is among them, close to one of them, or among country-json "South Korea" languages [Chinese, Korean]; wrong: Khmer of KHM, Uzbek of AFG, Vietnamese of VNM
Which of these is an official language of South Korea?;Khmer;Uzbek;Vietnamese;Korean;4
# countries-list KG.languages [Kyrgyz, Russian]; none of the wrong answers is among them, close to one of them, or among country-json "Kyrgyzstan" languages [Kazakh, Kirgiz, Russian, Tadzhik, Tatar, Ukrainian, Uzbek]; wrong: Thai of THA, Georgian of GEO, Vietnamese of VNM
Which of these is an official language of Kyrgyzstan?;Kyrgyz;Thai;Georgian;Vietnamese;1
# countries-list LA.languages [Lao]; none of the wrong answers is among them, close to one of them, or among country-json "Laos" languages [Lao, Lao-Soung, Mon-khmer, Thai]; wrong: Georgian of GEO, Korean of PRK, Sinhalese of LKA
Which of these is an official language of Laos?;Georgian;Lao;Korean;Sinhalese;2
# countries-list MY.languages [Malay]; none of the wrong answers is among them, close to one of them, or among country-json "Malaysia" languages [Chinese, Dusun, English, Iban, Malay, Tamil]; wrong: Thai of THA, Russian of ARM, Sinhalese of LKA
Which of these is an official language of Malaysia?;Thai;Russian;Malay;Sinhalese;3
# countries-list MV.languages [Divehi]; none of the wrong answers is among them, close to one of them, or among country-json "Maldives" languages [Dhivehi, English]; wrong: Burmese of MMR, Kazakh of KAZ, Russian of ARM
Which of these is an official language of the Maldives?;Burmese;Kazakh;Russian;Divehi;4
# countries-list MN.languages [Mongolian]; none of the wrong answers is among them, close to one of them, or among country-json "Mongolia" languages [Bajad, Buryat, Dariganga, Dorbet, Kazakh, Mongolian]; wrong: Sinhalese of LKA, Tajik of TJK, Korean of PRK
Which of these is an official language of Mongolia?;Mongolian;Sinhalese;Tajik;Korean;1
# countries-list MM.languages [Burmese]; none of the wrong answers is among them, close to one of them, or among country-json "Myanmar" languages [Burmese, Chin, Kachin, Karen, Kayah, Mon, Rakhine, Shan]; wrong: English of IND, Kazakh of KAZ, Thai of THA
Which of these is an official language of Myanmar?;English;Burmese;Kazakh;Thai;2
# countries-list NP.languages [Nepali]; none of the wrong answers is among them, close to one of them, or among country-json "Nepal" languages [Bhojpuri, Hindi, Maithili, Nepali, Newari, Tamang, Tharu]; wrong: Sinhalese of LKA, Lao of LAO, Georgian of GEO
Which of these is an official language of Nepal?;Sinhalese;Lao;Nepali;Georgian;3
# countries-list PK.languages [English, Urdu]; none of the wrong answers is among them, close to one of them, or among country-json "Pakistan" languages [Balochi, Brahui, Hindko, Pashto, Punjabi, Saraiki, Sindhi, Urdu]; wrong: Tagalog / Filipino of PHL, Azerbaijani of AZE, Divehi of MDV
Which of these is an official language of Pakistan?;Tagalog / Filipino;Azerbaijani;Divehi;English;4
# countries-list PH.languages [English, Tagalog / Filipino]; none of the wrong answers is among them, close to one of them, or among country-json "Philippines" languages [Bicol, Cebuano, Hiligaynon, Ilocano, Maguindanao, Maranao, Pampango, Pangasinan, Pilipino, Waray-waray]; wrong: Hindi of IND, Tamil of SGP, Divehi of MDV
Which of these is an official language of the Philippines?;English;Hindi;Tamil;Divehi;1
# countries-list RU.languages [Russian]; none of the wrong answers is among them, close to one of them, or among country-json "Russia" languages [Avarian, Bashkir, Belorussian, Chechen, Chuvash, Kazakh, Mari, Mordva, Russian, Tatar, Udmur, Ukrainian]; wrong: Kyrgyz of KGZ, Armenian of ARM, Urdu of PAK
Which of these is an official language of Russia?;Kyrgyz;Russian;Armenian;Urdu;2
# countries-list SG.languages [English, Malay, Tamil, Chinese]; none of the wrong answers is among them, close to one of them, or among country-json "Singapore" languages [Chinese, Malay, Tamil]; wrong: Tajik of TJK, Divehi of MDV, Portuguese of TLS
Which of these is an official language of Singapore?;Tajik;Divehi;English;Portuguese;3
# countries-list LK.languages [Sinhalese, Tamil]; none of the wrong answers is among them, close to one of them, or among country-json "Sri Lanka" languages [Mixed Languages, Singali, Tamil]; wrong: Khmer of KHM, Tagalog / Filipino of PHL, English of IND
Which of these is an official language of Sri Lanka?;Khmer;Tagalog / Filipino;English;Sinhalese;4
# countries-list TJ.languages [Tajik, Russian]; none of the wrong answers is among them, close to one of them, or among country-json "Tajikistan" languages [Russian, Tadzhik, Uzbek]; wrong: Urdu of PAK, Georgian of GEO, Armenian of ARM
Which of these is an official language of Tajikistan?;Tajik;Urdu;Georgian;Armenian;1
# countries-list TH.languages [Thai]; none of the wrong answers is among them, close to one of them, or among country-json "Thailand" languages [Chinese, Khmer, Kuy, Lao, Malay, Thai]; wrong: Armenian of ARM, Pashto of AFG, Tagalog / Filipino of PHL
Which of these is an official language of Thailand?;Armenian;Thai;Pashto;Tagalog / Filipino;2
# countries-list TL.languages [Portuguese]; none of the wrong answers is among them, close to one of them, or among country-json "Timor-Leste" languages []; wrong: Russian of ARM, Azerbaijani of AZE, Armenian of ARM
Which of these is an official language of East Timor?;Russian;Azerbaijani;Portuguese;Armenian;3
# countries-list TM.languages [Turkmen, Russian]; none of the wrong answers is among them, close to one of them, or among country-json "Turkmenistan" languages [Kazakh, Russian, Turkmenian, Uzbek]; wrong: Tajik of TJK, Khmer of KHM, Divehi of MDV
Which of these is an official language of Turkmenistan?;Tajik;Khmer;Divehi;Turkmen;4
# countries-list UZ.languages [Uzbek, Russian]; none of the wrong answers is among them, close to one of them, or among country-json "Uzbekistan" languages [Karakalpak, Kazakh, Russian, Tadzhik, Tatar, Uzbek]; wrong: Hindi of IND, Azerbaijani of AZE, Lao of LAO
Which of these is an official language of Uzbekistan?;Uzbek;Hindi;Azerbaijani;Lao;1
# countries-list VN.languages [Vietnamese]; none of the wrong answers is among them, close to one of them, or among country-json "Vietnam" languages [Chinese, Khmer, Man, Miao, Muong, Nung, Thai, Tho, Vietnamese]; wrong: Divehi of MDV, Kazakh of KAZ, Mongolian of MNG
Which of these is an official language of Vietnam?;Divehi;Vietnamese;Kazakh;Mongolian;2
# end generate
