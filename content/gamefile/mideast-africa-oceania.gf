# Free-text questions I of levels 6 to 8 (the Middle East, Africa and Oceania): peoples, customs
# and languages. The lines between "# generate" and "# end generate" are written by roam-facts from
# the fact tables; the others are written by hand, each after its source note.

section 93 MEAfricaOceaniaPpl
# Britannica, Bedouin: Arabic-speaking herders of the deserts of the Middle East and North Africa
Which people herd camels and goats in the deserts of Arabia?;Bedouin;Inuit;Maori;Maasai;1
# Britannica, hieroglyphs: the picture writing of ancient Egypt (the Maya and Aztec writings are also called glyphs, so neither is offered)
Which people wrote in hieroglyphs?;The Vikings;The ancient Egyptians;The ancient Romans;The Maori;2
# Britannica, camel: the one-humped camel (dromedary) of Arabia and North Africa
Which animal has long carried people and goods across the deserts of Arabia?;Kangaroo;Llama;Camel;Penguin;3
# Britannica, Maasai: herding people of southern Kenya and northern Tanzania
In which two countries do the Maasai people live?;Morocco and Algeria;Egypt and Sudan;Ghana and Togo;Kenya and Tanzania;4
# Britannica, Swahili language: spoken widely in East Africa, an official language of Kenya and Tanzania
Which language is spoken widely in East Africa?;Swahili;Maori;Hebrew;Persian;1
# Britannica, Zulu: a people of KwaZulu-Natal, South Africa
In which country do most Zulu people live?;Egypt;South Africa;Morocco;Ghana;2
# Britannica, Aboriginal peoples of Australia: the first peoples of Australia
Who are the first peoples of Australia?;The Maori;The Inuit;The Aboriginal peoples;The Bedouin;3
# Britannica, haka: a Maori dance of New Zealand, performed before rugby matches by the national team
Which dance of New Zealand do rugby players perform before a match?;Tango;Flamenco;Samba;Haka;4
# Britannica, boomerang: a curved throwing stick of the Aboriginal peoples of Australia
Which curved throwing stick comes from Australia?;Boomerang;Spear;Lasso;Arrow;1
# Britannica, Polynesian culture: Polynesian sailors found their way across the Pacific by the stars, waves and birds
How did Polynesian sailors find their way across the Pacific long ago?;By satellite navigation;By the stars and waves;By a magnetic compass;By radio signals;2
# generate language middle-east
# countries-list TR.languages [Turkish]; none of the wrong answers is among them, close to one of them, or among country-json "Turkey" languages [Arabic, Kurdish, Turkish]; wrong: Persian of IRN, Armenian of CYP, Hebrew of ISR
Which of these is an official language of Turkey?;Persian;Armenian;Turkish;Hebrew;3
# countries-list CY.languages [Greek, Turkish, Armenian]; none of the wrong answers is among them, close to one of them, or among country-json "Cyprus" languages [Greek, Turkish]; wrong: Persian of IRN, Hebrew of ISR, Kurdish of IRQ
Which of these is an official language of Cyprus?;Persian;Hebrew;Kurdish;Greek;4
# countries-list SY.languages [Arabic]; none of the wrong answers is among them, close to one of them, or among country-json "Syria" languages [Arabic, Kurdish]; wrong: Turkish of TUR, Hebrew of ISR, French of LBN
Which of these is an official language of Syria?;Arabic;Turkish;Hebrew;French;1
# countries-list LB.languages [Arabic, French]; none of the wrong answers is among them, close to one of them, or among country-json "Lebanon" languages [Arabic, Armenian, French]; wrong: Greek of CYP, Kurdish of IRQ, Persian of IRN
Which of these is an official language of Lebanon?;Greek;Arabic;Kurdish;Persian;2
# countries-list IL.languages [Hebrew, Arabic]; none of the wrong answers is among them, close to one of them, or among country-json "Israel" languages [Arabic, Hebrew, Russian]; wrong: Turkish of TUR, Armenian of CYP, Greek of CYP
Which of these is an official language of Israel?;Turkish;Armenian;Hebrew;Greek;3
# countries-list JO.languages [Arabic]; none of the wrong answers is among them, close to one of them, or among country-json "Jordan" languages [Arabic, Armenian, Circassian]; wrong: Hebrew of ISR, Greek of CYP, Turkish of TUR
Which of these is an official language of Jordan?;Hebrew;Greek;Turkish;Arabic;4
# countries-list IQ.languages [Arabic, Kurdish]; none of the wrong answers is among them, close to one of them, or among country-json "Iraq" languages [Arabic, Assyrian, Azerbaijani, Kurdish, Persian]; wrong: Greek of CYP, Armenian of CYP, Hebrew of ISR
Which of these is an official language of Iraq?;Arabic;Greek;Armenian;Hebrew;1
# countries-list IR.languages [Persian]; none of the wrong answers is among them, close to one of them, or among country-json "Iran" languages [Arabic, Azerbaijani, Bakhtyari, Balochi, Gilaki, Kurdish, Luri, Mazandarani, Persian, Turkmenian]; wrong: French of LBN, Armenian of CYP, Hebrew of ISR
Which of these is an official language of Iran?;French;Persian;Armenian;Hebrew;2
# countries-list SA.languages [Arabic]; none of the wrong answers is among them, close to one of them, or among country-json "Saudi Arabia" languages [Arabic]; wrong: Greek of CYP, Armenian of CYP, French of LBN
Which of these is an official language of Saudi Arabia?;Greek;Armenian;Arabic;French;3
# countries-list KW.languages [Arabic]; none of the wrong answers is among them, close to one of them, or among country-json "Kuwait" languages [Arabic, English]; wrong: Persian of IRN, Armenian of CYP, Hebrew of ISR
Which of these is an official language of Kuwait?;Persian;Armenian;Hebrew;Arabic;4
# countries-list BH.languages [Arabic]; none of the wrong answers is among them, close to one of them, or among country-json "Bahrain" languages [Arabic, English]; wrong: French of LBN, Persian of IRN, Armenian of CYP
Which of these is an official language of Bahrain?;Arabic;French;Persian;Armenian;1
# countries-list QA.languages [Arabic]; none of the wrong answers is among them, close to one of them, or among country-json "Qatar" languages [Arabic, Urdu]; wrong: Hebrew of ISR, French of LBN, Armenian of CYP
Which of these is an official language of Qatar?;Hebrew;Arabic;French;Armenian;2
# countries-list AE.languages [Arabic]; none of the wrong answers is among them, close to one of them, or among country-json "United Arab Emirates" languages [Arabic, Hindi]; wrong: Kurdish of IRQ, French of LBN, Greek of CYP
Which of these is an official language of the United Arab Emirates?;Kurdish;French;Arabic;Greek;3
# countries-list OM.languages [Arabic]; none of the wrong answers is among them, close to one of them, or among country-json "Oman" languages [Arabic, Balochi]; wrong: Persian of IRN, Armenian of CYP, Greek of CYP
Which of these is an official language of Oman?;Persian;Armenian;Greek;Arabic;4
# countries-list YE.languages [Arabic]; none of the wrong answers is among them, close to one of them, or among country-json "Yemen" languages [Arabic, Soqutri]; wrong: Persian of IRN, Kurdish of IRQ, Armenian of CYP
Which of these is an official language of Yemen?;Arabic;Persian;Kurdish;Armenian;1
# countries-list EG.languages [Arabic]; none of the wrong answers is among them, close to one of them, or among country-json "Egypt" languages [Arabic, Sinaberberi]; wrong: Greek of CYP, Hebrew of ISR, Kurdish of IRQ
Which of these is an official language of Egypt?;Greek;Arabic;Hebrew;Kurdish;2
# end generate
# generate language africa
# countries-list DZ.languages [Arabic]; none of the wrong answers is among them, close to one of them, or among country-json "Algeria" languages [Arabic, Berberi]; wrong: Swati of SWZ, Zulu of ZAF, Kinyarwanda of RWA
Which of these is an official language of Algeria?;Swati;Zulu;Arabic;Kinyarwanda;3
# countries-list AO.languages [Portuguese]; none of the wrong answers is among them, close to one of them, or among country-json "Angola" languages [Ambo, Chokwe, Kongo, Luchazi, Luimbe-nganguela, Luvale, Mbundu, Nyaneka-nkhumbi, Ovimbundu]; wrong: Spanish of GNQ, French of BEN, Somali of SOM
Which of these is an official language of Angola?;Spanish;French;Somali;Portuguese;4
# countries-list BJ.languages [French]; none of the wrong answers is among them, close to one of them, or among country-json "Benin" languages [Adja, Aizo, Bariba, Fon, Ful, Joruba, Somba]; wrong: Somali of SOM, Xhosa of ZAF, English of BWA
Which of these is an official language of Benin?;French;Somali;Xhosa;English;1
# countries-list BW.languages [English, Tswana]; none of the wrong answers is among them, close to one of them, or among country-json "Botswana" languages [Khoekhoe, Ndebele, San, Shona, Tswana]; wrong: Arabic of DZA, Tsonga of ZAF, Fula of GIN
Which of these is an official language of Botswana?;Arabic;English;Tsonga;Fula;2
# countries-list BI.languages [French, Kirundi]; none of the wrong answers is among them, close to one of them, or among country-json "Burundi" languages [French, Kirundi, Swahili]; wrong: Tsonga of ZAF, Arabic of DZA, Luba-Katanga of COD
Which of these is an official language of Burundi?;Tsonga;Arabic;French;Luba-Katanga;3
# countries-list CV.languages [Portuguese]; none of the wrong answers is among them, close to one of them, or among country-json "Cape Verde" languages [Crioulo, Portuguese]; wrong: English of BWA, Xhosa of ZAF, South Ndebele of ZAF
Which of these is an official language of Cape Verde?;English;Xhosa;South Ndebele;Portuguese;4
# countries-list CM.languages [English, French]; none of the wrong answers is among them, close to one of them, or among country-json "Cameroon" languages [Bamileke-bamum, Duala, Fang, Ful, Maka, Mandara, Masana, Tikar]; wrong: Luba-Katanga of COD, Zulu of ZAF, South Ndebele of ZAF
Which of these is an official language of Cameroon?;English;Luba-Katanga;Zulu;South Ndebele;1
# countries-list CF.languages [French, Sango]; none of the wrong answers is among them, close to one of them, or among country-json "Central African Republic" languages [Banda, Gbaya, Mandjia, Mbum, Ngbaka, Sara]; wrong: Fula of GIN, Arabic of DZA, Somali of SOM
Which of these is an official language of the Central African Republic?;Fula;French;Arabic;Somali;2
# countries-list TD.languages [French, Arabic]; none of the wrong answers is among them, close to one of them, or among country-json "Chad" languages [Arabic, Gorane, Hadjarai, Kanem-bornu, Mayo-kebbi, Ouaddai, Sara, Tandjile]; wrong: Swati of SWZ, Venda of ZAF, Xhosa of ZAF
Which of these is an official language of Chad?;Swati;Venda;French;Xhosa;3
# countries-list KM.languages [Arabic, French]; none of the wrong answers is among them, close to one of them, or among country-json "Comoros" languages [Comorian, Comorian-Arabic, Comorian-French, Comorian-madagassi, Comorian-Swahili]; wrong: Swati of SWZ, Somali of SOM, Spanish of GNQ
Which of these is an official language of the Comoros?;Swati;Somali;Spanish;Arabic;4
# countries-list CD.languages [French, Lingala, Kongo, Swahili, Luba-Katanga]; none of the wrong answers is among them, close to one of them, or among country-json "The Democratic Republic of Congo" languages []; wrong: Tsonga of ZAF, Fula of GIN, Sango of CAF
Which of these is an official language of the Democratic Republic of the Congo?;French;Tsonga;Fula;Sango;1
# countries-list CG.languages [French, Lingala]; none of the wrong answers is among them, close to one of them, or among country-json "Congo" languages [Kongo, Mbete, Mboshi, Punu, Sango, Teke]; wrong: Kinyarwanda of RWA, Xhosa of ZAF, Zulu of ZAF
Which of these is an official language of the Republic of the Congo?;Kinyarwanda;French;Xhosa;Zulu;2
# countries-list CI.languages [French]; none of the wrong answers is among them, close to one of them, or among country-json "Ivory Coast" languages [Akan, Gur, Kru, Malinke, [South]Mande]; wrong: Venda of ZAF, English of BWA, Kinyarwanda of RWA
Which of these is an official language of Ivory Coast?;Venda;English;French;Kinyarwanda;3
# countries-list DJ.languages [French, Arabic]; none of the wrong answers is among them, close to one of them, or among country-json "Djibouti" languages [Afar, Arabic, Somali]; wrong: Kirundi of BDI, Chichewa of MWI, Tsonga of ZAF
Which of these is an official language of Djibouti?;Kirundi;Chichewa;Tsonga;French;4
# countries-list EG.languages [Arabic]; none of the wrong answers is among them, close to one of them, or among country-json "Egypt" languages [Arabic, Sinaberberi]; wrong: Kinyarwanda of RWA, Swati of SWZ, Luba-Katanga of COD
Which of these is an official language of Egypt?;Arabic;Kinyarwanda;Swati;Luba-Katanga;1
# countries-list GQ.languages [Spanish, French]; none of the wrong answers is among them, close to one of them, or among country-json "Equatorial Guinea" languages [Bubi, Fang]; wrong: Afrikaans of NAM, Luba-Katanga of COD, Venda of ZAF
Which of these is an official language of Equatorial Guinea?;Afrikaans;Spanish;Luba-Katanga;Venda;2
# countries-list SZ.languages [English, Swati]; none of the wrong answers is among them, close to one of them, or among country-json "Eswatini" languages [Swazi, Zulu]; wrong: Chichewa of MWI, South Ndebele of ZAF, Luba-Katanga of COD
Which of these is an official language of Eswatini?;Chichewa;South Ndebele;English;Luba-Katanga;3
# countries-list GA.languages [French]; none of the wrong answers is among them, close to one of them, or among country-json "Gabon" languages [Fang, Mbete, Mpongwe, Punu-sira-nzebi]; wrong: Afrikaans of NAM, Arabic of DZA, Venda of ZAF
Which of these is an official language of Gabon?;Afrikaans;Arabic;Venda;French;4
# countries-list GM.languages [English]; none of the wrong answers is among them, close to one of them, or among country-json "Gambia" languages [Diola, Ful, Malinke, Soninke, Wolof]; wrong: Southern Sotho of LSO, Kinyarwanda of RWA, Lingala of COD
Which of these is an official language of the Gambia?;English;Southern Sotho;Kinyarwanda;Lingala;1
# countries-list GH.languages [English]; none of the wrong answers is among them, close to one of them, or among country-json "Ghana" languages [Akan, Ewe, Ga-adangme, Gurma, Joruba, Mossi]; wrong: Xhosa of ZAF, Venda of ZAF, Kongo of COD
Which of these is an official language of Ghana?;Xhosa;English;Venda;Kongo;2
# countries-list GN.languages [French, Fula]; none of the wrong answers is among them, close to one of them, or among country-json "Guinea" languages [Ful, Kissi, Kpelle, Loma, Malinke, Susu, Yalunka]; wrong: Swahili of COD, Malagasy of MDG, Chichewa of MWI
Which of these is an official language of Guinea?;Swahili;Malagasy;French;Chichewa;3
# countries-list GW.languages [Portuguese]; none of the wrong answers is among them, close to one of them, or among country-json "Guinea-Bissau" languages [Balante, Crioulo, Ful, Malinke, Mandyako, Portuguese]; wrong: Venda of ZAF, Kirundi of BDI, Swahili of COD
Which of these is an official language of Guinea-Bissau?;Venda;Kirundi;Swahili;Portuguese;4
# countries-list KE.languages [English, Swahili]; none of the wrong answers is among them, close to one of them, or among country-json "Kenya" languages [Gusii, Kalenjin, Kamba, Kikuyu, Luhya, Luo, Masai, Meru, Nyika, Turkana]; wrong: Afrikaans of NAM, French of BEN, Sango of CAF
Which of these is an official language of Kenya?;English;Afrikaans;French;Sango;1
# countries-list LS.languages [English, Southern Sotho]; none of the wrong answers is among them, close to one of them, or among country-json "Lesotho" languages [English, Sotho, Zulu]; wrong: Venda of ZAF, Kirundi of BDI, Spanish of GNQ
Which of these is an official language of Lesotho?;Venda;English;Kirundi;Spanish;2
# countries-list LR.languages [English]; none of the wrong answers is among them, close to one of them, or among country-json "Liberia" languages [Bassa, Gio, Grebo, Kpelle, Kru, Loma, Malinke, Mano]; wrong: Kongo of COD, Spanish of GNQ, Xhosa of ZAF
Which of these is an official language of Liberia?;Kongo;Spanish;English;Xhosa;3
# countries-list LY.languages [Arabic]; none of the wrong answers is among them, close to one of them, or among country-json "Libya" languages [Arabic, Berberi]; wrong: Sango of CAF, Swati of SWZ, Xhosa of ZAF
Which of these is an official language of Libya?;Sango;Swati;Xhosa;Arabic;4
# countries-list MG.languages [French, Malagasy]; none of the wrong answers is among them, close to one of them, or among country-json "Madagascar" languages [French, Malagasy]; wrong: Luba-Katanga of COD, Chichewa of MWI, Tsonga of ZAF
Which of these is an official language of Madagascar?;French;Luba-Katanga;Chichewa;Tsonga;1
# countries-list MW.languages [English, Chichewa]; none of the wrong answers is among them, close to one of them, or among country-json "Malawi" languages [Chichewa, Lomwe, Ngoni, Yao]; wrong: Malagasy of MDG, Zulu of ZAF, Southern Sotho of LSO
Which of these is an official language of Malawi?;Malagasy;English;Zulu;Southern Sotho;2
# countries-list MR.languages [Arabic]; none of the wrong answers is among them, close to one of them, or among country-json "Mauritania" languages [Ful, Hassaniya, Soninke, Tukulor, Wolof, Zenaga]; wrong: Sango of CAF, Zulu of ZAF, Xhosa of ZAF
Which of these is an official language of Mauritania?;Sango;Zulu;Arabic;Xhosa;3
# countries-list MA.languages [Arabic]; none of the wrong answers is among them, close to one of them, or among country-json "Morocco" languages [Arabic, Berberi]; wrong: Lingala of COD, South Ndebele of ZAF, Tswana of BWA
Which of these is an official language of Morocco?;Lingala;South Ndebele;Tswana;Arabic;4
# countries-list MZ.languages [Portuguese]; none of the wrong answers is among them, close to one of them, or among country-json "Mozambique" languages [Chuabo, Lomwe, Makua, Marendje, Nyanja, Ronga, Sena, Shona, Tsonga, Tswa]; wrong: Afrikaans of NAM, Fula of GIN, French of BEN
Which of these is an official language of Mozambique?;Portuguese;Afrikaans;Fula;French;1
# countries-list NA.languages [English, Afrikaans]; none of the wrong answers is among them, close to one of them, or among country-json "Namibia" languages [Afrikaans, Caprivi, German, Herero, Kavango, Nama, Ovambo, San]; wrong: Venda of ZAF, Lingala of COD, Chichewa of MWI
Which of these is an official language of Namibia?;Venda;English;Lingala;Chichewa;2
# countries-list NG.languages [English]; none of the wrong answers is among them, close to one of them, or among country-json "Nigeria" languages [Bura, Edo, Ful, Hausa, Ibibio, Ibo, Ijo, Yoruba, Kanuri, Tiv]; wrong: Southern Sotho of LSO, Xhosa of ZAF, Zulu of ZAF
Which of these is an official language of Nigeria?;Southern Sotho;Xhosa;English;Zulu;3
# countries-list RW.languages [Kinyarwanda, English, French]; none of the wrong answers is among them, close to one of them, or among country-json "Rwanda" languages [French, Rwanda]; wrong: Venda of ZAF, South Ndebele of ZAF, Malagasy of MDG
Which of these is an official language of Rwanda?;Venda;South Ndebele;Malagasy;Kinyarwanda;4
# countries-list ST.languages [Portuguese]; none of the wrong answers is among them, close to one of them, or among country-json "Sao Tome and Principe" languages [Crioulo, French]; wrong: Tsonga of ZAF, Venda of ZAF, Southern Sotho of LSO
Which of these is an official language of Sao Tome and Principe?;Portuguese;Tsonga;Venda;Southern Sotho;1
# countries-list SN.languages [French]; none of the wrong answers is among them, close to one of them, or among country-json "Senegal" languages [Diola, Ful, Malinke, Serer, Soninke, Wolof]; wrong: Xhosa of ZAF, Kinyarwanda of RWA, Lingala of COD
Which of these is an official language of Senegal?;Xhosa;French;Kinyarwanda;Lingala;2
# countries-list SC.languages [French, English]; none of the wrong answers is among them, close to one of them, or among country-json "Seychelles" languages [English, French, Seselwa]; wrong: Fula of GIN, Kongo of COD, Swati of SWZ
Which of these is an official language of the Seychelles?;Fula;Kongo;French;Swati;3
# countries-list SL.languages [English]; none of the wrong answers is among them, close to one of them, or among country-json "Sierra Leone" languages [Bullom-sherbro, Ful, Kono-vai, Kuranko, Limba, Mende, Temne, Yalunka]; wrong: Malagasy of MDG, Kongo of COD, Arabic of DZA
Which of these is an official language of Sierra Leone?;Malagasy;Kongo;Arabic;English;4
# countries-list SO.languages [Somali, Arabic]; none of the wrong answers is among them, close to one of them, or among country-json "Somalia" languages [Arabic, Somali]; wrong: Sango of CAF, Kirundi of BDI, Swahili of COD
Which of these is an official language of Somalia?;Somali;Sango;Kirundi;Swahili;1
# countries-list ZA.languages [Afrikaans, English, South Ndebele, Southern Sotho, Swati, Tswana, Tsonga, Venda, Xhosa, Zulu]; none of the wrong answers is among them, close to one of them, or among country-json "South Africa" languages [Afrikaans, English, Ndebele, Northsotho, Southsotho, Swazi, Tsonga, Tswana, Venda, Xhosa, Zulu]; wrong: Arabic of DZA, Lingala of COD, Chichewa of MWI
Which of these is an official language of South Africa?;Arabic;Afrikaans;Lingala;Chichewa;2
# countries-list SS.languages [English]; none of the wrong answers is among them, close to one of them, or among country-json "South Sudan" languages []; wrong: Portuguese of AGO, Kirundi of BDI, Venda of ZAF
Which of these is an official language of South Sudan?;Portuguese;Kirundi;English;Venda;3
# countries-list SD.languages [Arabic, English]; none of the wrong answers is among them, close to one of them, or among country-json "Sudan" languages [Arabic, Bari, Beja, Chilluk, Dinka, Fur, Lotuko, Nubian Languages, Nuer, Zande]; wrong: Fula of GIN, Luba-Katanga of COD, Kirundi of BDI
Which of these is an official language of Sudan?;Fula;Luba-Katanga;Kirundi;Arabic;4
# countries-list TZ.languages [Swahili, English]; none of the wrong answers is among them, close to one of them, or among country-json "Tanzania" languages [Chaga and Pare, Sambaa, Bondei, Digo, Gogo, Ha, Haya, Hehet, Luguru, Makonde, Nyakusa, Nyamwezi, Shambala, Swahili]; wrong: Xhosa of ZAF, Malagasy of MDG, Afrikaans of NAM
Which of these is an official language of Tanzania?;Swahili;Xhosa;Malagasy;Afrikaans;1
# countries-list TG.languages [French]; none of the wrong answers is among them, close to one of them, or among country-json "Togo" languages [Ane, Ewe, Gurma, Kaby√©, Kotokoli, Moba, Naudemba, Watyi]; wrong: Xhosa of ZAF, Swati of SWZ, Kinyarwanda of RWA
Which of these is an official language of Togo?;Xhosa;French;Swati;Kinyarwanda;2
# countries-list TN.languages [Arabic]; none of the wrong answers is among them, close to one of them, or among country-json "Tunisia" languages [Arabic, Arabic-French, Arabic-French-English]; wrong: Sango of CAF, Xhosa of ZAF, Kongo of COD
Which of these is an official language of Tunisia?;Sango;Xhosa;Arabic;Kongo;3
# countries-list UG.languages [English, Swahili]; none of the wrong answers is among them, close to one of them, or among country-json "Uganda" languages [Acholi, Ganda, Gisu, Kiga, Lango, Lugbara, Nkole, Rwanda, Soga, Teso]; wrong: Xhosa of ZAF, Fula of GIN, Sango of CAF
Which of these is an official language of Uganda?;Xhosa;Fula;Sango;English;4
# countries-list ZM.languages [English]; none of the wrong answers is among them, close to one of them, or among country-json "Zambia" languages [Bemba, Chewa, Lozi, Nsenga, Nyanja, Tongan]; wrong: Portuguese of AGO, Sango of CAF, Luba-Katanga of COD
Which of these is an official language of Zambia?;English;Portuguese;Sango;Luba-Katanga;1
# end generate
# generate language oceania
# countries-list PG.languages [English]; none of the wrong answers is among them, close to one of them, or among country-json "Papua New Guinea" languages [Malenasian Languages, Papuan Languages]; wrong: Hindi of FJI, Bislama of VUT, Samoan of WSM
Which of these is an official language of Papua New Guinea?;Hindi;English;Bislama;Samoan;2
# countries-list FJ.languages [English, Fijian, Hindi, Urdu]; none of the wrong answers is among them, close to one of them, or among country-json "Fiji Islands" languages [Fijian, Hindi]; wrong: Marshallese of MHL, French of VUT, Samoan of WSM
Which of these is an official language of Fiji?;Marshallese;French;English;Samoan;3
# countries-list SB.languages [English]; none of the wrong answers is among them, close to one of them, or among country-json "Solomon Islands" languages [Malenasian Languages, Papuan Languages, Polynesian Languages]; wrong: Urdu of FJI, Marshallese of MHL, Tongan of TON
Which of these is an official language of the Solomon Islands?;Urdu;Marshallese;Tongan;English;4
# countries-list VU.languages [Bislama, English, French]; none of the wrong answers is among them, close to one of them, or among country-json "Vanuatu" languages [Bislama, English, French]; wrong: Samoan of WSM, Urdu of FJI, Hindi of FJI
Which of these is an official language of Vanuatu?;Bislama;Samoan;Urdu;Hindi;1
# countries-list WS.languages [Samoan, English]; none of the wrong answers is among them, close to one of them, or among country-json "Samoa" languages [English, Samoan, Samoan-English]; wrong: Tongan of TON, Fijian of FJI, Urdu of FJI
Which of these is an official language of Samoa?;Tongan;Samoan;Fijian;Urdu;2
# countries-list TO.languages [English, Tongan]; none of the wrong answers is among them, close to one of them, or among country-json "Tonga" languages [English, Tongan]; wrong: Fijian of FJI, Samoan of WSM, Hindi of FJI
Which of these is an official language of Tonga?;Fijian;Samoan;English;Hindi;3
# countries-list KI.languages [English]; none of the wrong answers is among them, close to one of them, or among country-json "Kiribati" languages [Kiribati, Tuvalu]; wrong: Urdu of FJI, Fijian of FJI, French of VUT
Which of these is an official language of Kiribati?;Urdu;Fijian;French;English;4
# countries-list FM.languages [English]; none of the wrong answers is among them, close to one of them, or among country-json "Micronesia, Federated States of" languages [Kosrean, Mortlock, Pohnpei, Trukese, Wolea, Yap]; wrong: Samoan of WSM, Hindi of FJI, Tongan of TON
Which of these is an official language of Micronesia?;English;Samoan;Hindi;Tongan;1
# countries-list MH.languages [English, Marshallese]; none of the wrong answers is among them, close to one of them, or among country-json "Marshall Islands" languages [English, Marshallese]; wrong: Fijian of FJI, Bislama of VUT, French of VUT
Which of these is an official language of the Marshall Islands?;Fijian;English;Bislama;French;2
# countries-list PW.languages [English]; none of the wrong answers is among them, close to one of them, or among country-json "Palau" languages [Chinese, English, Palau, Philippene Languages]; wrong: Hindi of FJI, Bislama of VUT, Fijian of FJI
Which of these is an official language of Palau?;Hindi;Bislama;English;Fijian;3
# end generate
# Constitution of Ethiopia (1995) art. 5: Amharic is the working language of the federal government; the Council of Ministers made Afaan Oromo, Tigrinya, Somali and Afar federal working languages too on 29 February 2020 (Africanews, 4 March 2020); Swahili, Hausa and Zulu are none of them
Which of these is a working language of Ethiopia's government?;Swahili;Hausa;Amharic;Zulu;3
